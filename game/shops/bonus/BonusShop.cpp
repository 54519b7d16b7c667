/*
 * Keeps the bonus shop in step with the save. Each update() copies the stored levels, score and
 * crystals into the fields and sets bars and buttons from them, and the two open methods pick
 * their window or text by those fields. buy_level and Resset work on the store itself through buy
 * and refund, then call read_save so the fields agree with it again. Bonus serves as an index
 * throughout, so the name tables, Upgrades, Bar, windows and Purchase must all keep its order.
 */
#include "game/shops/bonus/BonusShop.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"
#include "game/screen/saved_fields.hpp"
#include "game/screen/screen_refs.hpp"
#include "game/shops/navigation/PopUpWindowScript.hpp"

namespace game {

using screen::enable;
using screen::show;

namespace {
// The buy buttons and their operations (PurchaseMagnet1 and PurchaseMagnet1V): a number right
// after the bonus's name is set off by an underscore (PurchaseX2_1).
const std::array<const char*, BonusShop::Bonuses> PurchaseNames{"PurchaseMagnet{}", "PurchaseLeaf{}", "PurchaseX2_{}"};
}  // namespace

ENG_DESCRIBE(BonusShop) {
  using S = BonusShop;
  const auto& names = S::BonusNames;
  c.field("Score", &S::Score)
      .field("Crystals", &S::Crystals)
      .field("WastedCrystals", &S::WastedCrystals)
      .field_each({"{}Upgrades", names}, &S::Upgrades)
      .field_each({"{}Bar", names}, &S::Bar)
      .field_each({"{}OpenPUWButton", names}, &S::OpenPUWButton);
  // These names are built at run time from the bonus's name, so each bonus is described in its own
  // pass. The accessors capture b by value and so keep their own bonus after the loop has moved
  // on.
  for (size_t b = 0; b < S::Bonuses; ++b) {
    const std::string name(names[b]);
    c.field_each(name + "PUW{}", S::Levels, [b](S& s, size_t n) -> auto& { return s.windows[b].PUW[n]; })
        .field_at(name + "PUWInfo", &S::windows, b, &S::Windows::PUWInfo)
        .field_at(name + "PUWInfoText", &S::windows, b, &S::Windows::PUWInfoText);
  }
  for (size_t b = 0; b < S::Bonuses; ++b)
    c.field_each(PurchaseNames[b], S::Levels, [b](S& s, size_t n) -> auto& { return s.Purchase[b][n]; });
  c.op_each({"OpenPUW{}", names}, S::Bonuses, &S::open_purchase_window, 0)
      .op_each({"OpenPUW{}Info", names}, S::Bonuses, &S::open_info_window, 0);
  // Names are counted from 0 and levels from 1: ops(0) for the magnet is PurchaseMagnet1V and is
  // bound to buy_level(Magnet, 1).
  for (size_t b = 0; b < S::Bonuses; ++b) {
    const eng::FamilyNames ops(std::string(PurchaseNames[b]) + "V");
    for (int n = 1; n <= S::Levels; ++n)
      c.op_at(ops(static_cast<size_t>(n - 1)), &S::buy_level, static_cast<S::Bonus>(b), n);
  }
  c.op("Resset", &S::Resset).op("AddCrystalsAndScore", &S::AddCrystalsAndScore);
}

namespace {
// Indexed by level, not by purchase: entry 0 describes the bonus before anything is bought and
// entry 6 the top level, hence one entry more than Levels. The two tables below are laid out the
// same way.
constexpr std::array<std::string_view, 7> MagnetTexts{
    "Magnet affects on crystals.\r\n\r\n10% spawn chance.\r\n\r\n10 seconds buff duration",
    "Magnet affects on crystals.\r\n\r\n12% spawn chance.\r\n\r\n10 seconds buff duration",
    "Magnet affects on crystals.\r\n\r\n12% spawn chance.\r\n\r\n13 seconds buff duration",
    "Magnet affects on crystals and rubies\r\n\r\n12% spawn chance.\r\n\r\n13 seconds buff duration",
    "Magnet affects on crystals, rubies, leaves and x2 bonus.\r\n\r\n12% spawn chance.\r\n\r\n13 seconds buff duration",
    "Magnet affects on crystals, rubies, leaves and x2 bonus.\r\n\r\n12% spawn chance.\r\n\r\n20 seconds buff duration",
    "Magnet affects on crystals, rubies, leaves and x2 bonus.\r\n\r\n20% spawn chance.\r\n\r\n20 seconds buff "
    "duration"};
constexpr std::array<std::string_view, 7> LeafTexts{
    "Leaf regenerates 1 charge\r\n\r\n20% spawn chance.",
    "Leaf regenerates 1 charge\r\n\r\n24% spawn chance.",
    "Leaf regenerates 1 charge\r\n\r\n30% spawn chance.",
    "Leaf regenerates 1 charge\r\n\r\n24% spawn chance\r\n\r\n2-5 crystals on spikes break.",
    "Leaf regenerates 1 charge\r\n\r\n40% spawn chance\r\n\r\n2-5 crystals on spikes break.",
    "Leaf regenerates 1 charge\r\n\r\n40% spawn chance\r\n\r\n2-5 crystals and ruby with a 5% chance on spikes break.",
    "Leaf regenerates 1 charge\r\n\r\n40% spawn chance\r\n\r\n2-5 crystals and ruby with a 5% chance on spikes "
    "break\r\n\r\nExplodes on pick up."};
constexpr std::array<std::string_view, 7> X2Texts{
    "X2 Bonus affects on crystals.\r\n\r\n10% spawn chance.\r\n\r\n10 seconds buff duration",
    "X2 Bonus affects on crystals.\r\n\r\n12% spawn chance.\r\n\r\n10 seconds buff duration",
    "X2 Bonus affects on crystals.\r\n\r\n12% spawn chance.\r\n\r\n13 seconds buff duration",
    "X2 Bonus affects on crystals and rubies\r\n\r\n12% spawn chance.\r\n\r\n13 seconds buff duration",
    "X2 Bonus affects on crystals, rubies, leaves and magnets.\r\n\r\n12% spawn chance.\r\n\r\n13 seconds buff "
    "duration",
    "X2 Bonus affects on crystals, rubies, leaves and x2 bonus.\r\n\r\n12% spawn chance.\r\n\r\n20 seconds buff "
    "duration",
    "X2 Bonus affects on crystals, rubies, leaves and x2 bonus.\r\n\r\n20% spawn chance.\r\n\r\n20 seconds buff "
    "duration"};

constexpr float TestGrantCrystals = 1000;
constexpr float TestGrantScore = 2000;

// The texts keep their carriage returns; the text renderer breaks the line at a carriage return and
// again at the line feed after it, so each pair is shown as one line break.
std::string shown_text(std::string_view text) {
  // Drops a carriage return only when a line feed follows, so "\r\n\r\n" comes out as "\n\n". A
  // carriage return standing alone or at the very end is kept, and the length test stops the
  // look-ahead from reading past the text.
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) s += text[i];
  return s;
}

}  // namespace

const eng::IntKey& BonusShop::level_key(Bonus b) {
  // X2 leaves the switch and takes the final return, so every path yields a key. The keys must
  // match the order in which read_save fills Upgrades.
  switch (b) {
    case Bonus::Magnet:
      return keys::MagnetUpgrades;
    case Bonus::Leaf:
      return keys::LeafUpgrades;
    case Bonus::X2:
      break;
  }
  return keys::X2Upgrades;
}

std::string_view BonusShop::info_text(Bonus b, int level) {
  // Levels itself is a valid index here, as the tables have seven entries. The level comes from
  // the save, so one outside 0 to 6 gives an empty view, which open_info_window takes as a sign to
  // leave the text alone.
  if (level < 0 || level > Levels) return {};
  const auto& table = b == Bonus::Magnet ? MagnetTexts : b == Bonus::Leaf ? LeafTexts : X2Texts;
  return table[static_cast<size_t>(level)];
}

eng::GameObject* BonusShop::purchase_window(Bonus b, int n) const {
  // Level n sits at index n - 1. Callers must expect null, both for a level out of range and for a
  // window that is not set.
  if (n < 1 || n > Levels) return nullptr;
  return windows[static_cast<size_t>(b)].PUW[static_cast<size_t>(n - 1)].get();
}

void BonusShop::read_save() {
  read_saved(engine().prefs(), {{keys::MagnetUpgrades, &Upgrades[0]},
                                {keys::LeafUpgrades, &Upgrades[1]},
                                {keys::X2Upgrades, &Upgrades[2]},
                                {keys::Score, &Score},
                                {keys::Crystals, &Crystals},
                                {keys::WastedCrystals, &WastedCrystals}});
}

void BonusShop::update() {
  // Comes first, so that everything below shows this frame's save.
  read_save();
  for (size_t b = 0; b < Bonuses; ++b) {
    if (eng::Slider* s = Bar[b].get()) s->set_value(static_cast<float>(Upgrades[b]));
    // The refresh only ever locks this button and never unlocks it, so whatever lowers a level
    // from the top must enable it again, as Resset does.
    if (Upgrades[b] == Levels) enable(OpenPUWButton[b], false);
  }
  // Price and distance depend on the level alone, so one test serves the same button of all three
  // bonuses. With 600 crystals and a score of 150, level 2 (200, 100) is enabled, while level 3
  // (500, 200) is not, for want of distance. The level owned plays no part here; buy_level checks
  // the order.
  for (int n = 1; n <= Levels; ++n) {
    const Level& level = LevelTable[static_cast<size_t>(n - 1)];
    const bool holds = Crystals >= level.price && Score >= level.distance;
    for (const auto& buttons : Purchase) enable(buttons[static_cast<size_t>(n - 1)], holds);
  }
}

void BonusShop::open_purchase_window(int bonus) {
  if (bonus < 0 || bonus >= Bonuses) return;
  const int level = Upgrades[static_cast<size_t>(bonus)];
  // The window opened is that of the next level: Upgrades 2 opens level 3's, stored at index 2. At
  // level 6 there is no next one, so nothing opens.
  if (level < 0 || level >= Levels) return;
  if (eng::GameObject* w = purchase_window(static_cast<Bonus>(bonus), level + 1)) open_pop_up(*w);
}

void BonusShop::open_info_window(int bonus) {
  if (bonus < 0 || bonus >= Bonuses) return;
  const Windows& w = windows[static_cast<size_t>(bonus)];
  if (eng::GameObject* info = w.PUWInfo.get()) open_pop_up(*info);
  const std::string_view text = info_text(static_cast<Bonus>(bonus), Upgrades[static_cast<size_t>(bonus)]);
  if (text.empty()) return;
  if (eng::Text* t = w.PUWInfoText.get()) t->set_text(shown_text(text));
}

// The store is the truth, not the fields: the gate reads the stored level and best distance, and
// the price is taken from the stored balance, so a second tap on a window that is still open (or
// a tap in the same frame as another purchase) finds the level already bought and pays nothing.
bool BonusShop::buy_level(Bonus b, int n) {
  // Keeps the index into LevelTable within bounds, since n comes from the caller.
  if (n < 1 || n > Levels) return false;
  const Level level = LevelTable[static_cast<size_t>(n - 1)];
  const eng::IntKey& key = level_key(b);
  const PurchaseResult r = buy(
      engine().prefs(), {keys::Crystals, level.price},
      [&](eng::PrefStore& p) {
        // The spending is counted together with the level it paid for; a level written without it
        // could not be refunded by Resset.
        p.set<float>(keys::WastedCrystals, p.get<float>(keys::WastedCrystals, 0) + level.price);
        p.set<int>(key, n);
      },
      [&](const eng::PrefStore& p) {
        // The stored level must be exactly n - 1. With level 2 stored, only n = 3 passes: 2 is
        // already owned and 4 would skip one. A key not yet in the save counts as level 0.
        return p.get<int>(key, 0) == n - 1 && p.get<float>(keys::Score, 0) >= level.distance;
      });
  // Runs after a refusal too, as the fields may have been behind the store.
  read_save();
  if (r != PurchaseResult::bought) return false;
  // The window of the level just bought has done its work: it closes with its own animation.
  if (eng::GameObject* w = purchase_window(b, n))
    if (auto* popup = w->get_component<PopUpWindowScript>(); popup && w->active_in_hierarchy()) popup->Close();
  return true;
}

// Everything spent here comes back, never more: the refund is what WastedCrystals counted.
void BonusShop::Resset() {
  eng::PrefStore& p = engine().prefs();
  // Read before the refund, whose callback sets the counter to 0. With magnet levels 1 and 2 and
  // leaf level 1 bought, it holds 50 + 200 + 50 = 300.
  const float wasted = p.get<float>(keys::WastedCrystals, 0);
  refund(p, {keys::Crystals, wasted}, [](eng::PrefStore& s) {
    // Cleared along with the levels, so a second reset finds 0 and gives nothing more back.
    s.set<float>(keys::WastedCrystals, 0);
    s.set<int>(keys::MagnetUpgrades, 0);
    s.set<int>(keys::LeafUpgrades, 0);
    s.set<int>(keys::X2Upgrades, 0);
  });
  read_save();
  // A bonus bought out had its open button locked; with its levels back to 0 it opens again.
  for (const auto& b : OpenPUWButton) enable(b, true);
}

void BonusShop::AddCrystalsAndScore() {
  eng::PrefStore& p = engine().prefs();
  // Crystals add up with each call, while the score is set to 2000 whatever it was, which meets
  // every distance in LevelTable. The eighteen levels cost 17750 crystals per bonus.
  p.set<float>(keys::Crystals, p.get<float>(keys::Crystals, Crystals) + TestGrantCrystals);
  p.set<float>(keys::Score, TestGrantScore);
  read_save();
}

}  // namespace game
