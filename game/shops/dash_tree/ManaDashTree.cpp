#include "game/shops/dash_tree/ManaDashTree.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"
#include "game/run/pickups/whole_number.hpp"
#include "game/shops/common/saved_fields.hpp"
#include "game/shops/common/screen_refs.hpp"
#include "game/shops/navigation/PopUpWindowScript.hpp"

namespace game {

using screen::enable;
using screen::show;

using dash_tree::Branch;
using dash_tree::Node;
using dash_tree::Nodes;

ENG_DESCRIBE(ManaDashTree) {
  using T = ManaDashTree;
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
      .field("ChargeRegeneration", &T::ChargeRegeneration)
      .field("DashUnlockEnableTreeSprite", &T::DashUnlockEnableTreeSprite)
      .field("DashUnlockBoughtTree", &T::DashUnlockBoughtTree)
      .field("DashUnlockPUW", &T::DashUnlockPUW)
      .field("DashUnlockPUWCall", &T::DashUnlockPUWCall)
      .field("DashUnlockBuy", &T::DashUnlockBuy)
      .field("DashCharges1EnableTreeSprite", &T::DashCharges1EnableTreeSprite)
      .field("DashCharges1BoughtTree", &T::DashCharges1BoughtTree)
      .field("DashCharges1PUW", &T::DashCharges1PUW)
      .field("DashCharges1PUWCall", &T::DashCharges1PUWCall)
      .field("DashCharges1Buy", &T::DashCharges1Buy)
      .field("DashCharges2EnableTreeSprite", &T::DashCharges2EnableTreeSprite)
      .field("DashCharges2BoughtTree", &T::DashCharges2BoughtTree)
      .field("DashCharges2PUW", &T::DashCharges2PUW)
      .field("DashCharges2PUWCall", &T::DashCharges2PUWCall)
      .field("DashCharges2Buy", &T::DashCharges2Buy)
      .field("DashCharges3EnableTreeSprite", &T::DashCharges3EnableTreeSprite)
      .field("DashCharges3BoughtTree", &T::DashCharges3BoughtTree)
      .field("DashCharges3PUW", &T::DashCharges3PUW)
      .field("DashCharges3PUWCall", &T::DashCharges3PUWCall)
      .field("DashCharges3Buy", &T::DashCharges3Buy)
      .field("DashCharges4EnableTreeSprite", &T::DashCharges4EnableTreeSprite)
      .field("DashCharges4BoughtTree", &T::DashCharges4BoughtTree)
      .field("DashCharges4PUW", &T::DashCharges4PUW)
      .field("DashCharges4PUWCall", &T::DashCharges4PUWCall)
      .field("DashCharges4Buy", &T::DashCharges4Buy)
      .field("SelfPreservationStick", &T::SelfPreservationStick)
      .field("SelfPreservation1EnableTreeSprite", &T::SelfPreservation1EnableTreeSprite)
      .field("SelfPreservation1BoughtTree", &T::SelfPreservation1BoughtTree)
      .field("SelfPreservation1PUW", &T::SelfPreservation1PUW)
      .field("SelfPreservation1PUWCall", &T::SelfPreservation1PUWCall)
      .field("SelfPreservation1Buy", &T::SelfPreservation1Buy)
      .field("SelfPreservation2EnableTreeSprite", &T::SelfPreservation2EnableTreeSprite)
      .field("SelfPreservation2BoughtTree", &T::SelfPreservation2BoughtTree)
      .field("SelfPreservation2PUW", &T::SelfPreservation2PUW)
      .field("SelfPreservation2PUWCall", &T::SelfPreservation2PUWCall)
      .field("SelfPreservation2Buy", &T::SelfPreservation2Buy)
      .field("SelfPreservation3EnableTreeSprite", &T::SelfPreservation3EnableTreeSprite)
      .field("SelfPreservation3BoughtTree", &T::SelfPreservation3BoughtTree)
      .field("SelfPreservation3PUW", &T::SelfPreservation3PUW)
      .field("SelfPreservation3PUWCall", &T::SelfPreservation3PUWCall)
      .field("SelfPreservation3Buy", &T::SelfPreservation3Buy)
      .field("SelfPreservation4EnableTreeSprite", &T::SelfPreservation4EnableTreeSprite)
      .field("SelfPreservation4BoughtTree", &T::SelfPreservation4BoughtTree)
      .field("SelfPreservation4PUW", &T::SelfPreservation4PUW)
      .field("SelfPreservation4PUWCall", &T::SelfPreservation4PUWCall)
      .field("SelfPreservation4Buy", &T::SelfPreservation4Buy)
      .field("SelfPreservation5EnableTreeSprite", &T::SelfPreservation5EnableTreeSprite)
      .field("SelfPreservation5BoughtTree", &T::SelfPreservation5BoughtTree)
      .field("SelfPreservation5PUW", &T::SelfPreservation5PUW)
      .field("SelfPreservation5PUWCall", &T::SelfPreservation5PUWCall)
      .field("SelfPreservation5Buy", &T::SelfPreservation5Buy)
      .field("ChargeRegenerationStick", &T::ChargeRegenerationStick)
      .field("ChargeRegeneration1EnableTreeSprite", &T::ChargeRegeneration1EnableTreeSprite)
      .field("ChargeRegeneration1BoughtTree", &T::ChargeRegeneration1BoughtTree)
      .field("ChargeRegeneration1PUW", &T::ChargeRegeneration1PUW)
      .field("ChargeRegeneration1PUWCall", &T::ChargeRegeneration1PUWCall)
      .field("ChargeRegeneration1Buy", &T::ChargeRegeneration1Buy)
      .field("ChargeRegeneration2EnableTreeSprite", &T::ChargeRegeneration2EnableTreeSprite)
      .field("ChargeRegeneration2BoughtTree", &T::ChargeRegeneration2BoughtTree)
      .field("ChargeRegeneration2PUW", &T::ChargeRegeneration2PUW)
      .field("ChargeRegeneration2PUWCall", &T::ChargeRegeneration2PUWCall)
      .field("ChargeRegeneration2Buy", &T::ChargeRegeneration2Buy)
      .field("ChargeRegeneration3EnableTreeSprite", &T::ChargeRegeneration3EnableTreeSprite)
      .field("ChargeRegeneration3BoughtTree", &T::ChargeRegeneration3BoughtTree)
      .field("ChargeRegeneration3PUW", &T::ChargeRegeneration3PUW)
      .field("ChargeRegeneration3PUWCall", &T::ChargeRegeneration3PUWCall)
      .field("ChargeRegeneration3Buy", &T::ChargeRegeneration3Buy)
      .field("ChargeRegeneration4EnableTreeSprite", &T::ChargeRegeneration4EnableTreeSprite)
      .field("ChargeRegeneration4BoughtTree", &T::ChargeRegeneration4BoughtTree)
      .field("ChargeRegeneration4PUW", &T::ChargeRegeneration4PUW)
      .field("ChargeRegeneration4PUWCall", &T::ChargeRegeneration4PUWCall)
      .field("ChargeRegeneration4Buy", &T::ChargeRegeneration4Buy)
      .field("BDashUnlockPUW", &T::BDashUnlockPUW)
      .field("BDashCharges1PUW", &T::BDashCharges1PUW)
      .field("BDashCharges2PUW", &T::BDashCharges2PUW)
      .field("BDashCharges3PUW", &T::BDashCharges3PUW)
      .field("BDashCharges4PUW", &T::BDashCharges4PUW)
      .field("BSelfPreservation1PUW", &T::BSelfPreservation1PUW)
      .field("BSelfPreservation2PUW", &T::BSelfPreservation2PUW)
      .field("BSelfPreservation3PUW", &T::BSelfPreservation3PUW)
      .field("BSelfPreservation4PUW", &T::BSelfPreservation4PUW)
      .field("BSelfPreservation5PUW", &T::BSelfPreservation5PUW)
      .field("BChargeRegeneration1PUW", &T::BChargeRegeneration1PUW)
      .field("BChargeRegeneration2PUW", &T::BChargeRegeneration2PUW)
      .field("BChargeRegeneration3PUW", &T::BChargeRegeneration3PUW)
      .field("BChargeRegeneration4PUW", &T::BChargeRegeneration4PUW)
      .op("DashUnlockPUWCallV", &T::DashUnlockPUWCallV)
      .op("DashUnlockBuyV", &T::DashUnlockBuyV)
      .op("BoughtDescriptionDashUnlockPUW", &T::BoughtDescriptionDashUnlockPUW)
      .op("DashCharges1PUWCallV", &T::DashCharges1PUWCallV)
      .op("DashCharges1BuyV", &T::DashCharges1BuyV)
      .op("BoughtDescriptionDashCharges1PUW", &T::BoughtDescriptionDashCharges1PUW)
      .op("DashCharges2PUWCallV", &T::DashCharges2PUWCallV)
      .op("DashCharges2BuyV", &T::DashCharges2BuyV)
      .op("BoughtDescriptionDashCharges2PUW", &T::BoughtDescriptionDashCharges2PUW)
      .op("DashCharges3PUWCallV", &T::DashCharges3PUWCallV)
      .op("DashCharges3BuyV", &T::DashCharges3BuyV)
      .op("BoughtDescriptionDashCharges3PUW", &T::BoughtDescriptionDashCharges3PUW)
      .op("DashCharges4PUWCallV", &T::DashCharges4PUWCallV)
      .op("DashCharges4BuyV", &T::DashCharges4BuyV)
      .op("BoughtDescriptionDashCharges4PUW", &T::BoughtDescriptionDashCharges4PUW)
      .op("SelfPreservation1PUWCallV", &T::SelfPreservation1PUWCallV)
      .op("SelfPreservation1BuyV", &T::SelfPreservation1BuyV)
      .op("BoughtDescriptionSelfPreservation1PUW", &T::BoughtDescriptionSelfPreservation1PUW)
      .op("SelfPreservation2PUWCallV", &T::SelfPreservation2PUWCallV)
      .op("SelfPreservation2BuyV", &T::SelfPreservation2BuyV)
      .op("BoughtDescriptionSelfPreservation2PUW", &T::BoughtDescriptionSelfPreservation2PUW)
      .op("SelfPreservation3PUWCallV", &T::SelfPreservation3PUWCallV)
      .op("SelfPreservation3BuyV", &T::SelfPreservation3BuyV)
      .op("BoughtDescriptionSelfPreservation3PUW", &T::BoughtDescriptionSelfPreservation3PUW)
      .op("SelfPreservation4PUWCallV", &T::SelfPreservation4PUWCallV)
      .op("SelfPreservation4BuyV", &T::SelfPreservation4BuyV)
      .op("BoughtDescriptionSelfPreservation4PUW", &T::BoughtDescriptionSelfPreservation4PUW)
      .op("SelfPreservation5PUWCallV", &T::SelfPreservation5PUWCallV)
      .op("SelfPreservation5BuyV", &T::SelfPreservation5BuyV)
      .op("BoughtDescriptionSelfPreservation5PUW", &T::BoughtDescriptionSelfPreservation5PUW)
      .op("ChargeRegeneration1PUWCallV", &T::ChargeRegeneration1PUWCallV)
      .op("ChargeRegeneration1BuyV", &T::ChargeRegeneration1BuyV)
      .op("BoughtDescriptionChargeRegeneration1PUW", &T::BoughtDescriptionChargeRegeneration1PUW)
      .op("ChargeRegeneration2PUWCallV", &T::ChargeRegeneration2PUWCallV)
      .op("ChargeRegeneration2BuyV", &T::ChargeRegeneration2BuyV)
      .op("BoughtDescriptionChargeRegeneration2PUW", &T::BoughtDescriptionChargeRegeneration2PUW)
      .op("ChargeRegeneration3PUWCallV", &T::ChargeRegeneration3PUWCallV)
      .op("ChargeRegeneration3BuyV", &T::ChargeRegeneration3BuyV)
      .op("BoughtDescriptionChargeRegeneration3PUW", &T::BoughtDescriptionChargeRegeneration3PUW)
      .op("ChargeRegeneration4PUWCallV", &T::ChargeRegeneration4PUWCallV)
      .op("ChargeRegeneration4BuyV", &T::ChargeRegeneration4BuyV)
      .op("BoughtDescriptionChargeRegeneration4PUW", &T::BoughtDescriptionChargeRegeneration4PUW)
      .op("Resset", &T::Resset)
      .op("AddRubiesAndScore", &T::AddRubiesAndScore);
}

// In the order of dash_tree::Nodes.
const std::array<ManaDashTree::NodeRefs, dash_tree::NodeCount> ManaDashTree::NodeFields{
    {{&ManaDashTree::DashUnlockEnableTreeSprite, &ManaDashTree::DashUnlockBoughtTree, &ManaDashTree::DashUnlockPUW,
      &ManaDashTree::DashUnlockPUWCall, &ManaDashTree::DashUnlockBuy, &ManaDashTree::BDashUnlockPUW},
     {&ManaDashTree::DashCharges1EnableTreeSprite, &ManaDashTree::DashCharges1BoughtTree,
      &ManaDashTree::DashCharges1PUW, &ManaDashTree::DashCharges1PUWCall, &ManaDashTree::DashCharges1Buy,
      &ManaDashTree::BDashCharges1PUW},
     {&ManaDashTree::DashCharges2EnableTreeSprite, &ManaDashTree::DashCharges2BoughtTree,
      &ManaDashTree::DashCharges2PUW, &ManaDashTree::DashCharges2PUWCall, &ManaDashTree::DashCharges2Buy,
      &ManaDashTree::BDashCharges2PUW},
     {&ManaDashTree::DashCharges3EnableTreeSprite, &ManaDashTree::DashCharges3BoughtTree,
      &ManaDashTree::DashCharges3PUW, &ManaDashTree::DashCharges3PUWCall, &ManaDashTree::DashCharges3Buy,
      &ManaDashTree::BDashCharges3PUW},
     {&ManaDashTree::DashCharges4EnableTreeSprite, &ManaDashTree::DashCharges4BoughtTree,
      &ManaDashTree::DashCharges4PUW, &ManaDashTree::DashCharges4PUWCall, &ManaDashTree::DashCharges4Buy,
      &ManaDashTree::BDashCharges4PUW},
     {&ManaDashTree::SelfPreservation1EnableTreeSprite, &ManaDashTree::SelfPreservation1BoughtTree,
      &ManaDashTree::SelfPreservation1PUW, &ManaDashTree::SelfPreservation1PUWCall, &ManaDashTree::SelfPreservation1Buy,
      &ManaDashTree::BSelfPreservation1PUW},
     {&ManaDashTree::SelfPreservation2EnableTreeSprite, &ManaDashTree::SelfPreservation2BoughtTree,
      &ManaDashTree::SelfPreservation2PUW, &ManaDashTree::SelfPreservation2PUWCall, &ManaDashTree::SelfPreservation2Buy,
      &ManaDashTree::BSelfPreservation2PUW},
     {&ManaDashTree::SelfPreservation3EnableTreeSprite, &ManaDashTree::SelfPreservation3BoughtTree,
      &ManaDashTree::SelfPreservation3PUW, &ManaDashTree::SelfPreservation3PUWCall, &ManaDashTree::SelfPreservation3Buy,
      &ManaDashTree::BSelfPreservation3PUW},
     {&ManaDashTree::SelfPreservation4EnableTreeSprite, &ManaDashTree::SelfPreservation4BoughtTree,
      &ManaDashTree::SelfPreservation4PUW, &ManaDashTree::SelfPreservation4PUWCall, &ManaDashTree::SelfPreservation4Buy,
      &ManaDashTree::BSelfPreservation4PUW},
     {&ManaDashTree::SelfPreservation5EnableTreeSprite, &ManaDashTree::SelfPreservation5BoughtTree,
      &ManaDashTree::SelfPreservation5PUW, &ManaDashTree::SelfPreservation5PUWCall, &ManaDashTree::SelfPreservation5Buy,
      &ManaDashTree::BSelfPreservation5PUW},
     {&ManaDashTree::ChargeRegeneration1EnableTreeSprite, &ManaDashTree::ChargeRegeneration1BoughtTree,
      &ManaDashTree::ChargeRegeneration1PUW, &ManaDashTree::ChargeRegeneration1PUWCall,
      &ManaDashTree::ChargeRegeneration1Buy, &ManaDashTree::BChargeRegeneration1PUW},
     {&ManaDashTree::ChargeRegeneration2EnableTreeSprite, &ManaDashTree::ChargeRegeneration2BoughtTree,
      &ManaDashTree::ChargeRegeneration2PUW, &ManaDashTree::ChargeRegeneration2PUWCall,
      &ManaDashTree::ChargeRegeneration2Buy, &ManaDashTree::BChargeRegeneration2PUW},
     {&ManaDashTree::ChargeRegeneration3EnableTreeSprite, &ManaDashTree::ChargeRegeneration3BoughtTree,
      &ManaDashTree::ChargeRegeneration3PUW, &ManaDashTree::ChargeRegeneration3PUWCall,
      &ManaDashTree::ChargeRegeneration3Buy, &ManaDashTree::BChargeRegeneration3PUW},
     {&ManaDashTree::ChargeRegeneration4EnableTreeSprite, &ManaDashTree::ChargeRegeneration4BoughtTree,
      &ManaDashTree::ChargeRegeneration4PUW, &ManaDashTree::ChargeRegeneration4PUWCall,
      &ManaDashTree::ChargeRegeneration4Buy, &ManaDashTree::BChargeRegeneration4PUW}}};

namespace {
constexpr float TestGrantRubies = 50;
constexpr float TestGrantScore = 2000;

void tint(const eng::Ref<eng::Image>& i, bool can_buy) {
  if (eng::Image* image = i.get()) image->set_color(can_buy ? ManaDashTree::CanBuyTint : ManaDashTree::CannotBuyTint);
}
// The first node of a branch in dash_tree::Nodes.
int first_of(Branch b) {
  for (int i = 0; i < dash_tree::NodeCount; ++i)
    if (Nodes[static_cast<size_t>(i)].branch == b) return i;
  return 0;
}
}  // namespace

void ManaDashTree::read_save() {
  read_saved(engine().prefs(), {{keys::Crystals, &Crystals},
                                {keys::Rubies, &Rubies},
                                {keys::WastedRubies, &WastedRubies},
                                {keys::Score, &Score}});
}

// The next node of a branch: tinted for whether it can be bought now, its buy button with it.
void ManaDashTree::offer(int i, bool call_too) {
  const Node& n = Nodes[static_cast<size_t>(i)];
  const NodeRefs& f = NodeFields[static_cast<size_t>(i)];
  if (call_too) enable(this->*f.PUWCall, true);
  const bool affordable = Rubies >= n.price && Score >= n.distance;
  tint(this->*f.EnableTreeSprite, affordable);
  if (n.level == 1 && n.branch == Branch::Preservation) tint(SelfPreservationStick, affordable);
  if (n.level == 1 && n.branch == Branch::Regeneration) tint(ChargeRegenerationStick, affordable);
  enable(this->*f.Buy, affordable);
}

void ManaDashTree::show_bought(int i) { show(this->*NodeFields[static_cast<size_t>(i)].BoughtTree); }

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
  if (DashUnlock == 0) {
    enable(DashUnlockPUWCall, true);
    const bool affordable = Rubies >= Nodes[0].price;
    tint(DashUnlockEnableTreeSprite, affordable);
    enable(DashUnlockBuy, affordable);
    return;
  }
  if (DashUnlock != 1) return;
  show_bought(0);
  for (Branch b : {Branch::Charges, Branch::Preservation, Branch::Regeneration})
    enable(this->*NodeFields[static_cast<size_t>(first_of(b))].PUWCall, true);
  const std::array<std::pair<Branch, int>, 3> branches{{{Branch::Charges, DashCharges},
                                                        {Branch::Preservation, SelfPreservation},
                                                        {Branch::Regeneration, ChargeRegeneration}}};
  for (const auto& [b, level] : branches) {
    const int top = dash_tree::branch_top(b);
    if (level < 0 || level > top) continue;
    const int first = first_of(b);
    for (int k = 0; k < level; ++k) show_bought(first + k);
    // A branch already entered keeps its stick green: the way into it is open.
    if (level >= 1 && b == Branch::Preservation) tint(SelfPreservationStick, true);
    if (level >= 1 && b == Branch::Regeneration) tint(ChargeRegenerationStick, true);
    if (level < top) offer(first + level, level >= 1);
  }
}

// The store is the truth: the gate and the balance are read from it, so a second tap in the same
// frame, or on a window still closing, finds the node bought and pays nothing.
bool ManaDashTree::buy_node(int i) {
  if (i < 0 || i >= dash_tree::NodeCount) return false;
  const Node& n = Nodes[static_cast<size_t>(i)];
  const NodeRefs& f = NodeFields[static_cast<size_t>(i)];
  enable(this->*f.Buy, false);
  const PurchaseResult r = buy(
      engine().prefs(), {keys::Rubies, n.price},
      [&](eng::PrefStore& p) {
        p.set<float>(keys::WastedRubies, p.get<float>(keys::WastedRubies, 0) + n.price);
        p.set<int>(n.key, n.level);
      },
      [&](const eng::PrefStore& p) { return dash_tree::node_open(p, n); });
  read_save();
  if (r != PurchaseResult::bought) return false;
  if (eng::GameObject* w = (this->*f.PUW).get())
    if (auto* popup = w->get_component<PopUpWindowScript>(); popup && w->active_in_hierarchy()) popup->Close();
  return true;
}

void ManaDashTree::Resset() {
  eng::PrefStore& p = engine().prefs();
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
    const NodeRefs& f = NodeFields[static_cast<size_t>(i)];
    show(this->*f.BoughtTree, false);
    enable(this->*f.Buy, false);
    if (i > 0) {
      enable(this->*f.PUWCall, false);
      tint(this->*f.EnableTreeSprite, false);
    }
  }
  tint(SelfPreservationStick, false);
  tint(ChargeRegenerationStick, false);
}

void ManaDashTree::AddRubiesAndScore() {
  eng::PrefStore& p = engine().prefs();
  p.set<float>(keys::Rubies, p.get<float>(keys::Rubies, Rubies) + TestGrantRubies);
  p.set<float>(keys::Score, TestGrantScore);
  read_save();
}

void ManaDashTree::DashUnlockPUWCallV() { show(DashUnlockPUW); }
void ManaDashTree::DashUnlockBuyV() { buy_node(0); }
void ManaDashTree::BoughtDescriptionDashUnlockPUW() { show(BDashUnlockPUW); }
void ManaDashTree::DashCharges1PUWCallV() { show(DashCharges1PUW); }
void ManaDashTree::DashCharges1BuyV() { buy_node(1); }
void ManaDashTree::BoughtDescriptionDashCharges1PUW() { show(BDashCharges1PUW); }
void ManaDashTree::DashCharges2PUWCallV() { show(DashCharges2PUW); }
void ManaDashTree::DashCharges2BuyV() { buy_node(2); }
void ManaDashTree::BoughtDescriptionDashCharges2PUW() { show(BDashCharges2PUW); }
void ManaDashTree::DashCharges3PUWCallV() { show(DashCharges3PUW); }
void ManaDashTree::DashCharges3BuyV() { buy_node(3); }
void ManaDashTree::BoughtDescriptionDashCharges3PUW() { show(BDashCharges3PUW); }
void ManaDashTree::DashCharges4PUWCallV() { show(DashCharges4PUW); }
void ManaDashTree::DashCharges4BuyV() { buy_node(4); }
void ManaDashTree::BoughtDescriptionDashCharges4PUW() { show(BDashCharges4PUW); }
void ManaDashTree::SelfPreservation1PUWCallV() { show(SelfPreservation1PUW); }
void ManaDashTree::SelfPreservation1BuyV() { buy_node(5); }
void ManaDashTree::BoughtDescriptionSelfPreservation1PUW() { show(BSelfPreservation1PUW); }
void ManaDashTree::SelfPreservation2PUWCallV() { show(SelfPreservation2PUW); }
void ManaDashTree::SelfPreservation2BuyV() { buy_node(6); }
void ManaDashTree::BoughtDescriptionSelfPreservation2PUW() { show(BSelfPreservation2PUW); }
void ManaDashTree::SelfPreservation3PUWCallV() { show(SelfPreservation3PUW); }
void ManaDashTree::SelfPreservation3BuyV() { buy_node(7); }
void ManaDashTree::BoughtDescriptionSelfPreservation3PUW() { show(BSelfPreservation3PUW); }
void ManaDashTree::SelfPreservation4PUWCallV() { show(SelfPreservation4PUW); }
void ManaDashTree::SelfPreservation4BuyV() { buy_node(8); }
void ManaDashTree::BoughtDescriptionSelfPreservation4PUW() { show(BSelfPreservation4PUW); }
void ManaDashTree::SelfPreservation5PUWCallV() { show(SelfPreservation5PUW); }
void ManaDashTree::SelfPreservation5BuyV() { buy_node(9); }
void ManaDashTree::BoughtDescriptionSelfPreservation5PUW() { show(BSelfPreservation5PUW); }
void ManaDashTree::ChargeRegeneration1PUWCallV() { show(ChargeRegeneration1PUW); }
void ManaDashTree::ChargeRegeneration1BuyV() { buy_node(10); }
void ManaDashTree::BoughtDescriptionChargeRegeneration1PUW() { show(BChargeRegeneration1PUW); }
void ManaDashTree::ChargeRegeneration2PUWCallV() { show(ChargeRegeneration2PUW); }
void ManaDashTree::ChargeRegeneration2BuyV() { buy_node(11); }
void ManaDashTree::BoughtDescriptionChargeRegeneration2PUW() { show(BChargeRegeneration2PUW); }
void ManaDashTree::ChargeRegeneration3PUWCallV() { show(ChargeRegeneration3PUW); }
void ManaDashTree::ChargeRegeneration3BuyV() { buy_node(12); }
void ManaDashTree::BoughtDescriptionChargeRegeneration3PUW() { show(BChargeRegeneration3PUW); }
void ManaDashTree::ChargeRegeneration4PUWCallV() { show(ChargeRegeneration4PUW); }
void ManaDashTree::ChargeRegeneration4BuyV() { buy_node(13); }
void ManaDashTree::BoughtDescriptionChargeRegeneration4PUW() { show(BChargeRegeneration4PUW); }

}  // namespace game
