#include "game/shops/bonus/BonusShop.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"
#include "game/shops/common/saved_fields.hpp"
#include "game/shops/common/screen_refs.hpp"
#include "game/shops/navigation/PopUpWindowScript.hpp"

namespace game {

using screen::enable;
using screen::show;

ENG_DESCRIBE(BonusShop) {
  using S = BonusShop;
  c.field("Score", &S::Score)
      .field("Crystals", &S::Crystals)
      .field("WastedCrystals", &S::WastedCrystals)
      .field("MagnetUpgrades", &S::MagnetUpgrades)
      .field("LeafUpgrades", &S::LeafUpgrades)
      .field("X2Upgrades", &S::X2Upgrades)
      .field("MagnetBar", &S::MagnetBar)
      .field("LeafBar", &S::LeafBar)
      .field("X2Bar", &S::X2Bar)
      .field("MagnetOpenPUWButton", &S::MagnetOpenPUWButton)
      .field("LeafOpenPUWButton", &S::LeafOpenPUWButton)
      .field("X2OpenPUWButton", &S::X2OpenPUWButton)
      .field("MagnetPUW1", &S::MagnetPUW1)
      .field("MagnetPUW2", &S::MagnetPUW2)
      .field("MagnetPUW3", &S::MagnetPUW3)
      .field("MagnetPUW4", &S::MagnetPUW4)
      .field("MagnetPUW5", &S::MagnetPUW5)
      .field("MagnetPUW6", &S::MagnetPUW6)
      .field("MagnetPUWInfo", &S::MagnetPUWInfo)
      .field("MagnetPUWInfoText", &S::MagnetPUWInfoText)
      .field("LeafPUW1", &S::LeafPUW1)
      .field("LeafPUW2", &S::LeafPUW2)
      .field("LeafPUW3", &S::LeafPUW3)
      .field("LeafPUW4", &S::LeafPUW4)
      .field("LeafPUW5", &S::LeafPUW5)
      .field("LeafPUW6", &S::LeafPUW6)
      .field("LeafPUWInfo", &S::LeafPUWInfo)
      .field("LeafPUWInfoText", &S::LeafPUWInfoText)
      .field("X2PUW1", &S::X2PUW1)
      .field("X2PUW2", &S::X2PUW2)
      .field("X2PUW3", &S::X2PUW3)
      .field("X2PUW4", &S::X2PUW4)
      .field("X2PUW5", &S::X2PUW5)
      .field("X2PUW6", &S::X2PUW6)
      .field("X2PUWInfo", &S::X2PUWInfo)
      .field("X2PUWInfoText", &S::X2PUWInfoText)
      .field("PurchaseMagnet1", &S::PurchaseMagnet1)
      .field("PurchaseMagnet2", &S::PurchaseMagnet2)
      .field("PurchaseMagnet3", &S::PurchaseMagnet3)
      .field("PurchaseMagnet4", &S::PurchaseMagnet4)
      .field("PurchaseMagnet5", &S::PurchaseMagnet5)
      .field("PurchaseMagnet6", &S::PurchaseMagnet6)
      .field("PurchaseLeaf1", &S::PurchaseLeaf1)
      .field("PurchaseLeaf2", &S::PurchaseLeaf2)
      .field("PurchaseLeaf3", &S::PurchaseLeaf3)
      .field("PurchaseLeaf4", &S::PurchaseLeaf4)
      .field("PurchaseLeaf5", &S::PurchaseLeaf5)
      .field("PurchaseLeaf6", &S::PurchaseLeaf6)
      .field("PurchaseX2_1", &S::PurchaseX2_1)
      .field("PurchaseX2_2", &S::PurchaseX2_2)
      .field("PurchaseX2_3", &S::PurchaseX2_3)
      .field("PurchaseX2_4", &S::PurchaseX2_4)
      .field("PurchaseX2_5", &S::PurchaseX2_5)
      .field("PurchaseX2_6", &S::PurchaseX2_6)
      .op("OpenPUWMagnet", &S::OpenPUWMagnet)
      .op("OpenPUWLeaf", &S::OpenPUWLeaf)
      .op("OpenPUWX2", &S::OpenPUWX2)
      .op("OpenPUWMagnetInfo", &S::OpenPUWMagnetInfo)
      .op("OpenPUWLeafInfo", &S::OpenPUWLeafInfo)
      .op("OpenPUWX2Info", &S::OpenPUWX2Info)
      .op("PurchaseMagnet1V", &S::PurchaseMagnet1V)
      .op("PurchaseMagnet2V", &S::PurchaseMagnet2V)
      .op("PurchaseMagnet3V", &S::PurchaseMagnet3V)
      .op("PurchaseMagnet4V", &S::PurchaseMagnet4V)
      .op("PurchaseMagnet5V", &S::PurchaseMagnet5V)
      .op("PurchaseMagnet6V", &S::PurchaseMagnet6V)
      .op("PurchaseLeaf1V", &S::PurchaseLeaf1V)
      .op("PurchaseLeaf2V", &S::PurchaseLeaf2V)
      .op("PurchaseLeaf3V", &S::PurchaseLeaf3V)
      .op("PurchaseLeaf4V", &S::PurchaseLeaf4V)
      .op("PurchaseLeaf5V", &S::PurchaseLeaf5V)
      .op("PurchaseLeaf6V", &S::PurchaseLeaf6V)
      .op("PurchaseX2_1V", &S::PurchaseX2_1V)
      .op("PurchaseX2_2V", &S::PurchaseX2_2V)
      .op("PurchaseX2_3V", &S::PurchaseX2_3V)
      .op("PurchaseX2_4V", &S::PurchaseX2_4V)
      .op("PurchaseX2_5V", &S::PurchaseX2_5V)
      .op("PurchaseX2_6V", &S::PurchaseX2_6V)
      .op("Resset", &S::Resset)
      .op("AddCrystalsAndScore", &S::AddCrystalsAndScore);
}

namespace {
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
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) s += text[i];
  return s;
}

}  // namespace

const eng::IntKey& BonusShop::level_key(Bonus b) {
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
  if (level < 0 || level > Levels) return {};
  const auto& table = b == Bonus::Magnet ? MagnetTexts : b == Bonus::Leaf ? LeafTexts : X2Texts;
  return table[static_cast<size_t>(level)];
}

int& BonusShop::level_of(Bonus b) {
  return b == Bonus::Magnet ? MagnetUpgrades : b == Bonus::Leaf ? LeafUpgrades : X2Upgrades;
}

eng::GameObject* BonusShop::purchase_window(Bonus b, int n) const {
  static constexpr std::array<eng::Ref<eng::GameObject> BonusShop::*, Levels> magnet{
      &BonusShop::MagnetPUW1, &BonusShop::MagnetPUW2, &BonusShop::MagnetPUW3,
      &BonusShop::MagnetPUW4, &BonusShop::MagnetPUW5, &BonusShop::MagnetPUW6};
  static constexpr std::array<eng::Ref<eng::GameObject> BonusShop::*, Levels> leaf{
      &BonusShop::LeafPUW1, &BonusShop::LeafPUW2, &BonusShop::LeafPUW3,
      &BonusShop::LeafPUW4, &BonusShop::LeafPUW5, &BonusShop::LeafPUW6};
  static constexpr std::array<eng::Ref<eng::GameObject> BonusShop::*, Levels> x2{
      &BonusShop::X2PUW1, &BonusShop::X2PUW2, &BonusShop::X2PUW3,
      &BonusShop::X2PUW4, &BonusShop::X2PUW5, &BonusShop::X2PUW6};
  if (n < 1 || n > Levels) return nullptr;
  const auto& table = b == Bonus::Magnet ? magnet : b == Bonus::Leaf ? leaf : x2;
  return (this->*table[static_cast<size_t>(n - 1)]).get();
}

void BonusShop::read_save() {
  read_saved(engine().prefs(), {{keys::MagnetUpgrades, &MagnetUpgrades},
                                {keys::LeafUpgrades, &LeafUpgrades},
                                {keys::X2Upgrades, &X2Upgrades},
                                {keys::Score, &Score},
                                {keys::Crystals, &Crystals},
                                {keys::WastedCrystals, &WastedCrystals}});
}

void BonusShop::update() {
  read_save();
  if (eng::Slider* s = MagnetBar.get()) s->set_value(static_cast<float>(MagnetUpgrades));
  if (eng::Slider* s = LeafBar.get()) s->set_value(static_cast<float>(LeafUpgrades));
  if (eng::Slider* s = X2Bar.get()) s->set_value(static_cast<float>(X2Upgrades));
  if (MagnetUpgrades == Levels) enable(MagnetOpenPUWButton, false);
  if (LeafUpgrades == Levels) enable(LeafOpenPUWButton, false);
  if (X2Upgrades == Levels) enable(X2OpenPUWButton, false);
  static constexpr std::array<std::array<eng::Ref<eng::Button> BonusShop::*, 3>, Levels> buttons{
      {{&BonusShop::PurchaseMagnet1, &BonusShop::PurchaseLeaf1, &BonusShop::PurchaseX2_1},
       {&BonusShop::PurchaseMagnet2, &BonusShop::PurchaseLeaf2, &BonusShop::PurchaseX2_2},
       {&BonusShop::PurchaseMagnet3, &BonusShop::PurchaseLeaf3, &BonusShop::PurchaseX2_3},
       {&BonusShop::PurchaseMagnet4, &BonusShop::PurchaseLeaf4, &BonusShop::PurchaseX2_4},
       {&BonusShop::PurchaseMagnet5, &BonusShop::PurchaseLeaf5, &BonusShop::PurchaseX2_5},
       {&BonusShop::PurchaseMagnet6, &BonusShop::PurchaseLeaf6, &BonusShop::PurchaseX2_6}}};
  for (int n = 1; n <= Levels; ++n) {
    const Level& level = LevelTable[static_cast<size_t>(n - 1)];
    const bool holds = Crystals >= level.price && Score >= level.distance;
    for (auto member : buttons[static_cast<size_t>(n - 1)]) enable(this->*member, holds);
  }
}

void BonusShop::open_purchase_window(Bonus b) {
  const int level = level_of(b);
  if (level < 0 || level >= Levels) return;
  if (eng::GameObject* w = purchase_window(b, level + 1)) w->set_active(true);
}

void BonusShop::open_info_window(Bonus b) {
  show(b == Bonus::Magnet ? MagnetPUWInfo : b == Bonus::Leaf ? LeafPUWInfo : X2PUWInfo);
  const std::string_view text = info_text(b, level_of(b));
  if (text.empty()) return;
  if (eng::Text* t = (b == Bonus::Magnet ? MagnetPUWInfoText
                      : b == Bonus::Leaf ? LeafPUWInfoText
                                         : X2PUWInfoText)
                         .get())
    t->set_text(shown_text(text));
}

void BonusShop::OpenPUWMagnet() { open_purchase_window(Bonus::Magnet); }
void BonusShop::OpenPUWLeaf() { open_purchase_window(Bonus::Leaf); }
void BonusShop::OpenPUWX2() { open_purchase_window(Bonus::X2); }
void BonusShop::OpenPUWMagnetInfo() { open_info_window(Bonus::Magnet); }
void BonusShop::OpenPUWLeafInfo() { open_info_window(Bonus::Leaf); }
void BonusShop::OpenPUWX2Info() { open_info_window(Bonus::X2); }

// The store is the truth, not the fields: the gate reads the stored level and best distance, and
// the price is taken from the stored balance, so a second tap on a window that is still open (or
// a tap in the same frame as another purchase) finds the level already bought and pays nothing.
bool BonusShop::buy_level(Bonus b, int n) {
  if (n < 1 || n > Levels) return false;
  const Level level = LevelTable[static_cast<size_t>(n - 1)];
  const eng::IntKey& key = level_key(b);
  const PurchaseResult r = buy(
      engine().prefs(), {keys::Crystals, level.price},
      [&](eng::PrefStore& p) {
        p.set<float>(keys::WastedCrystals, p.get<float>(keys::WastedCrystals, 0) + level.price);
        p.set<int>(key, n);
      },
      [&](const eng::PrefStore& p) {
        return p.get<int>(key, 0) == n - 1 && p.get<float>(keys::Score, 0) >= level.distance;
      });
  read_save();
  if (r != PurchaseResult::bought) return false;
  // The window of the level just bought has done its work: it closes with its own animation.
  if (eng::GameObject* w = purchase_window(b, n))
    if (auto* popup = w->get_component<PopUpWindowScript>(); popup && w->active_in_hierarchy()) popup->Close();
  return true;
}
void BonusShop::PurchaseMagnet1V() { buy_level(Bonus::Magnet, 1); }
void BonusShop::PurchaseMagnet2V() { buy_level(Bonus::Magnet, 2); }
void BonusShop::PurchaseMagnet3V() { buy_level(Bonus::Magnet, 3); }
void BonusShop::PurchaseMagnet4V() { buy_level(Bonus::Magnet, 4); }
void BonusShop::PurchaseMagnet5V() { buy_level(Bonus::Magnet, 5); }
void BonusShop::PurchaseMagnet6V() { buy_level(Bonus::Magnet, 6); }
void BonusShop::PurchaseLeaf1V() { buy_level(Bonus::Leaf, 1); }
void BonusShop::PurchaseLeaf2V() { buy_level(Bonus::Leaf, 2); }
void BonusShop::PurchaseLeaf3V() { buy_level(Bonus::Leaf, 3); }
void BonusShop::PurchaseLeaf4V() { buy_level(Bonus::Leaf, 4); }
void BonusShop::PurchaseLeaf5V() { buy_level(Bonus::Leaf, 5); }
void BonusShop::PurchaseLeaf6V() { buy_level(Bonus::Leaf, 6); }
void BonusShop::PurchaseX2_1V() { buy_level(Bonus::X2, 1); }
void BonusShop::PurchaseX2_2V() { buy_level(Bonus::X2, 2); }
void BonusShop::PurchaseX2_3V() { buy_level(Bonus::X2, 3); }
void BonusShop::PurchaseX2_4V() { buy_level(Bonus::X2, 4); }
void BonusShop::PurchaseX2_5V() { buy_level(Bonus::X2, 5); }
void BonusShop::PurchaseX2_6V() { buy_level(Bonus::X2, 6); }

// Everything spent here comes back, never more: the refund is what WastedCrystals counted.
void BonusShop::Resset() {
  eng::PrefStore& p = engine().prefs();
  const float wasted = p.get<float>(keys::WastedCrystals, 0);
  refund(p, {keys::Crystals, wasted}, [](eng::PrefStore& s) {
    s.set<float>(keys::WastedCrystals, 0);
    s.set<int>(keys::MagnetUpgrades, 0);
    s.set<int>(keys::LeafUpgrades, 0);
    s.set<int>(keys::X2Upgrades, 0);
  });
  read_save();
  // A bonus bought out had its open button locked; with its levels back to 0 it opens again.
  enable(MagnetOpenPUWButton, true);
  enable(LeafOpenPUWButton, true);
  enable(X2OpenPUWButton, true);
}

void BonusShop::AddCrystalsAndScore() {
  eng::PrefStore& p = engine().prefs();
  p.set<float>(keys::Crystals, p.get<float>(keys::Crystals, Crystals) + TestGrantCrystals);
  p.set<float>(keys::Score, TestGrantScore);
  read_save();
}

}  // namespace game
