// The two stats shop screens: prices and steps, the disabling rules, caps, the never-tired skill,
// the refund behind its confirm dialog, and purchases that never pay twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/screen/ConfirmPanel.hpp"
#include "game/progression/stats_shop/StatsShop.hpp"
#include "game/progression/stats_shop/StatsShopAfterLvl60.hpp"
#include "tests/game/game_world.hpp"
#include "tests/game/save_key_names.hpp"

namespace {

// Drives both stats screens as real scenes: a test clicks upgrade buttons or calls the shop's
// operations, then reads the store and the texts. The three arrays are parallel, so one index from
// 0 to 4 picks a row, its button and its total. Calls on shop() bypass the buttons, which tests
// the rules inside the operations apart from the disabling. The preference store belongs to the
// world and outlives a scene load, so a test can write values and open the screen again to start
// from them.
const char* const rows[] = {"Health", "Energy", "Resist", "Damage", "Speed"};
const char* const buttons[] = {"HpUpgrade", "EnergyUpgrade", "ResistUpgrade", "DamageUpgrade", "SpeedUpgrade"};
const char* const totals[] = {"boughtHealthT", "boughtEnergyT", "boughtResistT", "boughtDamageT", "boughtSpeedT"};

// Negative coins, the default, leave the balance out of the store. Zero or more is written before
// the scene loads, because coins added while the screen is open do not bring a disabled button
// back.
struct StatsScreen {
  gametest::GameWorld w;
  std::string scene;
  explicit StatsScreen(std::string name, float coins = -1) : scene(std::move(name)) {
    if (coins >= 0) w.prefs().set<float>(game::keys::Coins, coins);
    open();
  }
  void open() {
    w.engine->load_scene(scene);
    w.frame();
  }
  game::StatsShopBase& shop() { return *w.find("Canvas").get_component<game::StatsShopBase>(); }
  eng::GameObject& button_object(int i) { return w.find(std::string("Canvas/Body/") + rows[i] + "/" + buttons[i]); }
  bool enabled(int i) { return button_object(i).get_component<eng::Button>()->interactable(); }
  std::vector<bool> all_enabled() {
    std::vector<bool> v;
    for (int i = 0; i < 5; ++i) v.push_back(enabled(i));
    return v;
  }
  std::string total(int i) { return w.get<eng::Text>(std::string("Canvas/Body/") + rows[i] + "/" + totals[i]).text; }
  bool click(int i) { return w.engine->ui().click(button_object(i)); }
  float coins() { return w.prefs().get<float>(game::keys::Coins, -1); }
  // Minus one stands for a key that is not in the store, which keeps a missing purchase apart from
  // a stored zero.
  float bought(const char* key) { return w.prefs().get(gametest::float_key(key), -1); }
};

TEST(StatsShop, EachStepCostsAndAddsWhatItsScreenSells) {
  struct Case {
    const char* scene;
    int row;
    const char* key;
    float price, step;
    // Counts spending in units of ten coins, not purchases: a 10 coin step adds 1 and a 100 coin
    // step adds 10.
    int upgrades;
  };
  const Case cases[] = {
      {"StatsShop", 0, "boughtHealth", 10, 10, 1},
      {"StatsShop", 1, "boughtEnergy", 10, 10, 1},
      {"StatsShop", 2, "boughtResist", 100, 1, 10},
      {"StatsShop", 3, "boughtDamage", 10, 1, 1},
      {"StatsShop", 4, "boughtSpeed", 100, 1, 10},
      {"StatsShopAfterLvl60", 0, "boughtHealth", 100, 100, 10},
      {"StatsShopAfterLvl60", 1, "boughtEnergy", 100, 100, 10},
      {"StatsShopAfterLvl60", 2, "boughtResist", 100, 1, 10},
      {"StatsShopAfterLvl60", 3, "boughtDamage", 100, 10, 10},
      {"StatsShopAfterLvl60", 4, "boughtSpeed", 100, 1, 10},
  };
  for (const Case& c : cases) {
    StatsScreen s(c.scene, 1000);
    // What the screen says a step costs and gives.
    const std::string row = std::string("Canvas/Body/") + rows[c.row] + "/";
    EXPECT_EQ(s.w.get<eng::Text>(row + "Price").text, std::to_string(static_cast<int>(c.price))) << c.scene << c.row;
    // A search that may match at position 0 alone is a starts-with test; the space after the
    // number keeps a step of 1 from matching "+10 ".
    EXPECT_EQ(s.w.get<eng::Text>(row + "Step").text.rfind("+" + std::to_string(static_cast<int>(c.step)) + " ", 0), 0u)
        << c.scene << " " << c.row << ": " << s.w.get<eng::Text>(row + "Step").text;
    ASSERT_TRUE(s.click(c.row)) << c.scene << c.row;
    EXPECT_EQ(s.coins(), 1000 - c.price) << c.scene << c.row;
    EXPECT_EQ(s.bought(c.key), c.step) << c.scene << c.row;
    EXPECT_EQ(s.w.prefs().get<int>(game::keys::Upgrades, -1), c.upgrades) << c.scene << c.row;
  }
}

TEST(StatsShop, BalanceDisablesWhatItNoLongerCovers) {
  StatsScreen small("StatsShop", 10);
  // Ten coins cover health, energy and damage at 10 but not resistance and speed at 100.
  EXPECT_EQ(small.all_enabled(), (std::vector<bool>{true, true, false, true, false}));
  ASSERT_TRUE(small.click(0));
  EXPECT_EQ(small.coins(), 0);
  small.w.frame();
  EXPECT_EQ(small.all_enabled(), std::vector<bool>(5, false));
  // More coins while the screen is open do not enable a button again during this visit.
  small.w.prefs().set<float>(game::keys::Coins, 500);
  small.w.frame();
  EXPECT_EQ(small.all_enabled(), std::vector<bool>(5, false));

  StatsScreen big("StatsShopAfterLvl60", 99);
  EXPECT_EQ(big.all_enabled(), std::vector<bool>(5, false));
  StatsScreen hundred("StatsShopAfterLvl60", 100);
  EXPECT_EQ(hundred.all_enabled(), std::vector<bool>(5, true));
}

TEST(StatsShop, SpeedAndResistanceStopAtTheirCaps) {
  for (bool never_tired : {false, true}) {
    StatsScreen s("StatsShop", 20000);
    s.w.prefs().set<int>(game::keys::NeverTired, never_tired ? 1 : 0);
    s.open();
    // 100 speed steps and 80 resistance steps cost 18000 of the 20000 coins, so it is the cap and
    // not the balance that refuses the last five resistance calls.
    for (int i = 0; i < 100; ++i) s.shop().UpgradeSpeed();
    for (int i = 0; i < 85; ++i) s.shop().UpgradeResist();
    s.w.frame();
    EXPECT_EQ(s.bought("boughtSpeed"), 100);
    EXPECT_EQ(s.bought("boughtResist"), 80) << "a call past the cap buys nothing";
    EXPECT_EQ(s.coins(), 20000 - 180 * 100);
    EXPECT_EQ(s.total(4), "200%");
    // The never-tired skill adds 5 points to the shown resistance on top of the 80 bought; the
    // stored purchase and its cap stay the same.
    EXPECT_EQ(s.total(2), never_tired ? "85%" : "80%");
    EXPECT_FALSE(s.enabled(4));
    EXPECT_FALSE(s.enabled(2));
  }
}

TEST(StatsShop, NeverTiredSellsNoEnergyAndShowsItAsNothing) {
  StatsScreen s("StatsShop", 1000);
  s.w.prefs().set<int>(game::keys::NeverTired, 1);
  // Energy bought earlier stays in the store although the total reads 0, and the direct call below
  // must neither add to it nor charge for it.
  s.w.prefs().set<float>(game::keys::boughtEnergy, 30);
  s.open();
  EXPECT_EQ(s.total(1), "0");
  EXPECT_FALSE(s.enabled(1));
  EXPECT_EQ(s.w.get<eng::Text>("Canvas/Body/Energy/Step").text, "Never tired: no energy needed");
  s.shop().UpgradeEnergy();
  EXPECT_EQ(s.coins(), 1000);
  EXPECT_EQ(s.bought("boughtEnergy"), 30);
  EXPECT_EQ(s.total(2), "5%");
}

TEST(StatsShop, TotalsAreTheBaseValuesPlusWhatWasBought) {
  StatsScreen s("StatsShopAfterLvl60", 0);  // a fresh save: the screen seeds the base values
  EXPECT_EQ(s.total(0), "100");
  EXPECT_EQ(s.total(1), "100");
  EXPECT_EQ(s.total(2), "0%");
  EXPECT_EQ(s.total(3), "10");
  EXPECT_EQ(s.total(4), "100%");
  EXPECT_EQ(s.w.get<eng::Text>("Canvas/Wallet/CoinsT").text, "0");
  // Written to the store behind the open screen: one frame is enough for the totals to follow, as
  // in 100 + 250 = 350 for health.
  s.w.prefs().set<float>(game::keys::boughtHealth, 250);
  s.w.prefs().set<float>(game::keys::boughtDamage, 7);
  s.w.prefs().set<float>(game::keys::boughtSpeed, 12);
  s.w.frame();
  EXPECT_EQ(s.total(0), "350");
  EXPECT_EQ(s.total(3), "17");
  EXPECT_EQ(s.total(4), "112%");
}

TEST(StatsShop, RefundGivesEveryCoinBackOnlyOnceConfirmed) {
  StatsScreen s("StatsShop", 300);
  // 250 coins in a mix: health 10, energy 10, damage 10 ×3, resist 100, speed 100.
  for (int i : {0, 1, 3, 3, 3, 2, 4}) s.click(i);
  ASSERT_EQ(s.coins(), 50);
  // 25 units of ten coins match the 250 spent, the amount the confirmed reset pays back below: 50
  // + 250 = 300.
  ASSERT_EQ(s.w.prefs().get<int>(game::keys::Upgrades, 0), 25);
  s.w.frame();
  ASSERT_EQ(s.all_enabled(), (std::vector<bool>{true, true, false, true, false}));

  auto& dialog = s.w.get<game::ConfirmPanel>("Canvas/ResetConfirm");
  ASSERT_TRUE(s.w.engine->ui().click(s.w.find("Canvas/Reset")));
  EXPECT_TRUE(dialog.is_open());
  ASSERT_TRUE(s.w.engine->ui().click(s.w.find("Canvas/ResetConfirm/Frame/Cancel")));
  EXPECT_EQ(s.coins(), 50) << "cancelled";

  ASSERT_TRUE(s.w.engine->ui().click(s.w.find("Canvas/Reset")));
  ASSERT_TRUE(s.w.engine->ui().click(s.w.find("Canvas/ResetConfirm/Frame/Confirm")));
  EXPECT_EQ(s.coins(), 300);
  EXPECT_EQ(s.w.prefs().get<int>(game::keys::Upgrades, -1), 0);
  for (const char* k : {"boughtHealth", "boughtEnergy", "boughtResist", "boughtDamage", "boughtSpeed"})
    EXPECT_EQ(s.bought(k), 0) << k;
  // Unlike coins that merely arrive during a visit, a refund enables the buttons again, and does
  // so before another frame runs.
  EXPECT_EQ(s.all_enabled(), std::vector<bool>(5, true));
}

TEST(StatsShop, RapidClicksNeverPayMoreThanTheBalance) {
  StatsScreen s("StatsShop", 10);
  // No frame runs between these calls, so each must go by the balance the one before left: the
  // first takes all 10 coins and the other three must buy nothing.
  s.click(0);
  s.click(0);
  s.shop().UpgradeHealth();
  s.shop().UpgradeDamage();
  EXPECT_EQ(s.coins(), 0);
  EXPECT_EQ(s.bought("boughtHealth"), 10);
  EXPECT_EQ(s.w.prefs().get<int>(game::keys::Upgrades, -1), 1);
  // A refused purchase must not even create its key, which a comparison with zero could miss.
  EXPECT_FALSE(s.w.prefs().has("boughtDamage"));
}

TEST(StatsShop, BackAndEscapeLeaveForTheShopHub) {
  for (bool by_key : {false, true}) {
    StatsScreen s("StatsShopAfterLvl60", 100);
    if (by_key) {
      s.w.engine->input().key_event(eng::Key::escape, true);
      s.w.frame();
      s.w.engine->input().key_event(eng::Key::escape, false);
    } else {
      ASSERT_TRUE(s.w.engine->ui().click(s.w.find("Canvas/Back")));
    }
    s.w.frame();
    EXPECT_EQ(s.w.scene().name(), "MainShop") << "by key: " << by_key;
  }
}

TEST(StatsShop, APurchaseOnOneScreenShowsOnTheOther) {
  StatsScreen s("StatsShop", 500);
  ASSERT_TRUE(s.click(3));
  // Same world, so the same store: the damage point bought on the first screen still counts as 1
  // here, 10 + 1 = 11, although a step on this screen is worth 10.
  s.scene = "StatsShopAfterLvl60";
  s.open();
  EXPECT_EQ(s.total(3), "11");
  EXPECT_EQ(s.w.get<eng::Text>("Canvas/Wallet/CoinsT").text, "490");
}

}  // namespace
