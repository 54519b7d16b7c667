/*
 * Draws the dash tree from the save and sells its nodes. awake() fills in the unset references,
 * then each update() reads the store, shows the overlays of owned nodes and hands each branch's
 * next node to offer(). buy_node and Resset change the store through buy and refund. The table
 * Nodes and the member nodes run in parallel: index i means the same node in both, and in the
 * operations as well.
 */
#include "game/shops/dash_tree/ManaDashTree.hpp"

#include <string>
#include <type_traits>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"
#include "game/run/pickups/whole_number.hpp"
#include "game/screen/saved_fields.hpp"
#include "game/screen/screen_refs.hpp"
#include "game/shops/navigation/PopUpWindowScript.hpp"

namespace game {

using screen::enable;
using screen::show;

using dash_tree::Branch;
using dash_tree::Node;
using dash_tree::Nodes;

ENG_DESCRIBE(ManaDashTree) {
  using T = ManaDashTree;
  using P = ManaDashTree::NodeParts;
  c.field("Crystals", &T::Crystals)
      .field("Rubies", &T::Rubies)
      .field("WastedRubies", &T::WastedRubies)
      .field("Score", &T::Score)
      .field("CrystalsT", &T::CrystalsT)
      .field("RubiesT", &T::RubiesT)
      .field("ScoreT", &T::ScoreT)
      .field("DashUnlock", &T::DashUnlock)
      .field("DashCharges", &T::DashCharges)
      .field("SelfPreservation", &T::SelfPreservation)
      .field("ChargeRegeneration", &T::ChargeRegeneration);
  // Node by node; a side branch's stick comes before its first node.
  for (size_t i = 0; i < dash_tree::NodeCount; ++i) {
    const Node& n = Nodes[i];
    if (n.level == 1 && n.branch == Branch::Preservation) c.field("SelfPreservationStick", &T::SelfPreservationStick);
    if (n.level == 1 && n.branch == Branch::Regeneration)
      c.field("ChargeRegenerationStick", &T::ChargeRegenerationStick);
    const std::string name(n.name);
    c.field_at(name + "EnableTreeSprite", &T::nodes, i, &P::EnableTreeSprite)
        .field_at(name + "BoughtTree", &T::nodes, i, &P::BoughtTree)
        .field_at(name + "PUW", &T::nodes, i, &P::PUW)
        .field_at(name + "PUWCall", &T::nodes, i, &P::PUWCall)
        .field_at(name + "Buy", &T::nodes, i, &P::Buy);
  }
  c.field_each({"B{}PUW", dash_tree::node_names()}, &T::nodes, &P::BoughtPUW);
  for (int i = 0; i < dash_tree::NodeCount; ++i) {
    const std::string name(Nodes[static_cast<size_t>(i)].name);
    c.op_at(name + "PUWCallV", &T::open_window, i)
        .op_at(name + "BuyV", &T::buy_node, i)
        .op_at("BoughtDescription" + name + "PUW", &T::open_bought_window, i);
  }
  c.op("Resset", &T::Resset).op("AddRubiesAndScore", &T::AddRubiesAndScore);
}

namespace {
constexpr float TestGrantRubies = 50;
constexpr float TestGrantScore = 2000;

// Images may be missing; a reference that leads nowhere is passed over.
void tint(const eng::Ref<eng::Image>& i, bool can_buy) {
  if (eng::Image* image = i.get()) image->set_color(can_buy ? ManaDashTree::CanBuyTint : ManaDashTree::CannotBuyTint);
}
// The first node of a branch in dash_tree::Nodes.
int first_of(Branch b) {
  // Gives 1 for Charges, 5 for Preservation and 10 for Regeneration. update() adds a level to this
  // index, so the rows of a branch must stand together and in level order.
  for (int i = 0; i < dash_tree::NodeCount; ++i)
    if (Nodes[static_cast<size_t>(i)].branch == b) return i;
  return 0;
}
}  // namespace

namespace {
template <class T>
void find_if_unset(eng::Ref<T>& ref, const eng::GameObject& root, const std::string& path) {
  // A reference already set wins over the lookup by path. If the path leads to no object, the
  // reference stays unset, and the code that uses it has to cope with that.
  if (ref) return;
  if (eng::GameObject* o = root.find_child(path)) {
    // For a GameObject the object found is itself the target; for other types it is the component
    // on it. The choice is made at compile time, so get_component is not instantiated for
    // GameObject.
    if constexpr (std::is_same_v<T, eng::GameObject>)
      ref = o;
    else
      ref = o->get_component<T>();
  }
}
}  // namespace

void ManaDashTree::awake() {
  const eng::GameObject& root = object();
  for (size_t i = 0; i < dash_tree::NodeCount; ++i) {
    const std::string name(Nodes[i].name);
    NodeParts& p = nodes[i];
    find_if_unset(p.EnableTreeSprite, root, "Tree/" + name);
    find_if_unset(p.BoughtTree, root, "Tree/" + name + "/Bought");
    find_if_unset(p.PUW, root, "Windows/" + name + "PUW");
    find_if_unset(p.PUWCall, root, "Tree/" + name);
    find_if_unset(p.Buy, root, "Windows/" + name + "PUW/Frame/Buy");
    find_if_unset(p.BoughtPUW, root, "Windows/B" + name + "PUW");
  }
  find_if_unset(SelfPreservationStick, root, "Tree/SelfPreservationStick");
  find_if_unset(ChargeRegenerationStick, root, "Tree/ChargeRegenerationStick");
}

void ManaDashTree::read_save() {
  // Only the balances and the score are read here. The four branch levels are read in update(), so
  // after a purchase or a reset their fields lag until the next frame.
  read_saved(engine().prefs(), {{keys::Crystals, &Crystals},
                                {keys::Rubies, &Rubies},
                                {keys::WastedRubies, &WastedRubies},
                                {keys::Score, &Score}});
}

// The next node of a branch: tinted for whether it can be bought now, its buy button with it.
void ManaDashTree::offer(int i, bool call_too) {
  const Node& n = Nodes[static_cast<size_t>(i)];
  const NodeParts& f = nodes[static_cast<size_t>(i)];
  // False for a branch's first node, whose call button update() has already enabled.
  if (call_too) enable(f.PUWCall, true);
  // Both conditions must hold: DashCharges2 costs 15 rubies and needs 200, so 20 rubies with a
  // score of 150 still leave it dark red. As this runs every frame, the buy button also locks
  // again when the balance drops.
  const bool affordable = Rubies >= n.price && Score >= n.distance;
  tint(f.EnableTreeSprite, affordable);
  if (n.level == 1 && n.branch == Branch::Preservation) tint(SelfPreservationStick, affordable);
  if (n.level == 1 && n.branch == Branch::Regeneration) tint(ChargeRegenerationStick, affordable);
  enable(f.Buy, affordable);
}

void ManaDashTree::show_bought(int i) { show(nodes[static_cast<size_t>(i)].BoughtTree); }

void ManaDashTree::update() {
  read_save();
  show_whole_number(CrystalsT.get(), Crystals);
  show_whole_number(RubiesT.get(), Rubies);
  show_whole_number(ScoreT.get(), Score);
  const eng::PrefStore& p = engine().prefs();
  DashUnlock = p.get<int>(keys::DashUnlock, 0);
  DashCharges = p.get<int>(keys::DashCharges, 0);
  SelfPreservation = p.get<int>(keys::SelfPreservation, 0);
  ChargeRegeneration = p.get<int>(keys::ChargeRegeneration, 0);
  // Without the dash only node 0 is refreshed, and the return leaves the branches as they stand.
  // Its distance in Nodes is 0, so rubies alone decide: one is enough.
  if (DashUnlock == 0) {
    const NodeParts& dash = nodes[0];
    enable(dash.PUWCall, true);
    const bool affordable = Rubies >= Nodes[0].price;
    tint(dash.EnableTreeSprite, affordable);
    enable(dash.Buy, affordable);
    return;
  }
  // Any other value than 1 does not count as owning the dash, the same rule that node_open
  // applies.
  if (DashUnlock != 1) return;
  show_bought(0);
  // The first node of each branch can be opened as soon as the dash is owned, affordable or not,
  // so its window can be looked at before the rubies are there.
  for (Branch b : {Branch::Charges, Branch::Preservation, Branch::Regeneration})
    enable(nodes[static_cast<size_t>(first_of(b))].PUWCall, true);
  const std::array<std::pair<Branch, int>, 3> branches{{{Branch::Charges, DashCharges},
                                                        {Branch::Preservation, SelfPreservation},
                                                        {Branch::Regeneration, ChargeRegeneration}}};
  for (const auto& [b, level] : branches) {
    const int top = dash_tree::branch_top(b);
    // A level outside the branch would run into its neighbour: Charges at 5 would mark nodes 1 to
    // 5 as bought, and 5 is SelfPreservation1. Such a branch is skipped.
    if (level < 0 || level > top) continue;
    const int first = first_of(b);
    // Preservation at level 2 shows nodes 5 and 6 as bought and then offers node 7,
    // SelfPreservation3.
    for (int k = 0; k < level; ++k) show_bought(first + k);
    // A branch already entered keeps its stick green: the way into it is open.
    if (level >= 1 && b == Branch::Preservation) tint(SelfPreservationStick, true);
    if (level >= 1 && b == Branch::Regeneration) tint(ChargeRegenerationStick, true);
    // At the top there is nothing left to offer; for Preservation 5 + 5 would already be
    // ChargeRegeneration1.
    if (level < top) offer(first + level, level >= 1);
  }
}

// The store is the truth: the gate and the balance are read from it, so a second tap in the same
// frame, or on a window still closing, finds the node bought and pays nothing.
bool ManaDashTree::buy_node(int i) {
  if (i < 0 || i >= dash_tree::NodeCount) return false;
  const Node& n = Nodes[static_cast<size_t>(i)];
  const NodeParts& f = nodes[static_cast<size_t>(i)];
  // Locked before the purchase is tried. After a refusal the next update() unlocks it if the node
  // is still on offer and affordable; after a purchase the node is no longer on offer, so it stays
  // locked.
  enable(f.Buy, false);
  const PurchaseResult r = buy(
      engine().prefs(), {keys::Rubies, n.price},
      [&](eng::PrefStore& p) {
        // Counted in the same step as the level, because Resset pays back this sum and nothing
        // else.
        p.set<float>(keys::WastedRubies, p.get<float>(keys::WastedRubies, 0) + n.price);
        p.set<int>(n.key, n.level);
      },
      [&](const eng::PrefStore& p) { return dash_tree::node_open(p, n); });
  read_save();
  if (r != PurchaseResult::bought) return false;
  if (eng::GameObject* w = f.PUW.get())
    if (auto* popup = w->get_component<PopUpWindowScript>(); popup && w->active_in_hierarchy()) popup->Close();
  return true;
}

void ManaDashTree::Resset() {
  eng::PrefStore& p = engine().prefs();
  // Has to be read before the callback below clears it. With the dash and the first two charge
  // levels bought, it is 1 + 5 + 15 = 21.
  const float wasted = p.get<float>(keys::WastedRubies, 0);
  refund(p, {keys::Rubies, wasted}, [](eng::PrefStore& s) {
    s.set<float>(keys::WastedRubies, 0);
    s.set<int>(keys::DashUnlock, 0);
    s.set<int>(keys::DashCharges, 0);
    s.set<int>(keys::SelfPreservation, 0);
    s.set<int>(keys::ChargeRegeneration, 0);
  });
  read_save();
  // Back to the screen's first look, so the reset shows at once: no node owned, only the dash on
  // offer. (The refresh only ever adds overlays and opens nodes.)
  for (int i = 0; i < dash_tree::NodeCount; ++i) {
    const NodeParts& f = nodes[static_cast<size_t>(i)];
    show(f.BoughtTree, false);
    enable(f.Buy, false);
    // Node 0 keeps its call button and tint, since the dash is what is on offer next; update()
    // sets both from the balance. The other nodes must be locked here, because without the dash
    // update() returns before it reaches them.
    if (i > 0) {
      enable(f.PUWCall, false);
      tint(f.EnableTreeSprite, false);
    }
  }
  tint(SelfPreservationStick, false);
  tint(ChargeRegenerationStick, false);
}

void ManaDashTree::AddRubiesAndScore() {
  eng::PrefStore& p = engine().prefs();
  // Rubies add up by 50 a call, while the score becomes 2000 each time, enough for every distance
  // in Nodes. The whole tree costs 711 rubies, so fifteen calls from zero cover it.
  p.set<float>(keys::Rubies, p.get<float>(keys::Rubies, Rubies) + TestGrantRubies);
  p.set<float>(keys::Score, TestGrantScore);
  read_save();
}

void ManaDashTree::open_window(int i) {
  // Only the index is checked. Whether a node may be opened yet is governed by its call button,
  // which update() and Resset enable or lock.
  if (i >= 0 && i < dash_tree::NodeCount)
    if (eng::GameObject* w = nodes[static_cast<size_t>(i)].PUW.get()) open_pop_up(*w);
}
void ManaDashTree::open_bought_window(int i) {
  if (i >= 0 && i < dash_tree::NodeCount)
    if (eng::GameObject* w = nodes[static_cast<size_t>(i)].BoughtPUW.get()) open_pop_up(*w);
}

}  // namespace game
