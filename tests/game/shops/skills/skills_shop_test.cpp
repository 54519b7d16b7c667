// The skills shop: each level's offer and its gate, the two attacks closing each other, the points
// spent and given back, the opening coin refund, the stats-shop refund, and quick repeated clicks.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/shops/skills/SkillsShop.hpp"
#include "tests/game/game_world.hpp"
#include "tests/game/save_key_names.hpp"

namespace {

using gametest::GameWorld;

// An operation of the shop called by name, as its buttons call it.
void op(game::SkillsShop& s, const char* name) { s.class_info().operation(name)->call(s); }

// Each name serves twice in open(): as the name of a spawned object and as the shop's field that
// refers to it. A renamed field must therefore be renamed here too.
const char* const buttons[] = {"InvisButtonBuyLvl1",      "InvisButtonBuyLvl2",    "WallButtonBuyLvl1",
                               "WallButtonBuyLvl2",       "NeverTiredButtonBuy",   "BackToNormalButtonBuy",
                               "FireAttackButtonBuyLvl1", "IceAttackButtonBuyLvl1"};
const char* const panels[] = {"InvisPanelLvl0to1",   "InvisPanelLvl1to2",        "InvisPanelLvl2to3",
                              "WallPanelLvl0to1",    "WallPanelLvl1to2",         "WallPanelLvl2to3",
                              "NeverTiredPanel",     "NeverTiredPanelBought",    "FireAttackPanelLvl0to1",
                              "FireAttackPanelLvl1", "FireAttackPanelForbidden", "IceAttackPanelLvl0to1",
                              "IceAttackPanelLvl1",  "IceAttackPanelForbidden"};

// The world exists from the start, but the shop is only built by open(). A test can thus write its
// save first, which matters because opening the shop may already refund coins.
class SkillsShopTest : public ::testing::Test {
 protected:
  void open() {
    // The list is left without its closing bracket so that the loops can append objects, each
    // bringing its own leading comma. The text with the references grows alongside in the same
    // way.
    std::string objects = R"([{"name": "CoinSound", "components": [{"type": "AudioSource", "play_on_awake": false}]},
      {"name": "Points", "components": [{"type": "Text"}]})";
    std::string refs = R"("lvlpointsT": "Points")";
    for (const char* b : buttons) {
      objects += std::string(R"(, {"name": ")") + b + R"(", "components": [{"type": "Button"}]})";
      refs += std::string(R"(, ")") + b + R"(": ")" + b + R"(")";
    }
    for (const char* p : panels) {
      objects += std::string(R"(, {"name": ")") + p + R"("})";
      refs += std::string(R"(, ")") + p + R"(": ")" + p + R"(")";
    }
    // The shop comes last in the list, after every object it refers to. The closing brackets end
    // the component, its array, the object and the whole list.
    objects += R"(, {"name": "Shop", "components": [{"type": "SkillsShop", )" + refs + "}]}]";
    w.spawn(objects);
    shop = &w.get<game::SkillsShop>("Shop");
    // The first frame lets the shop read the save and set its panels, buttons and points text
    // before a test looks at them.
    w.frame();
  }
  bool pressable(const char* b) { return w.get<eng::Button>(b).interactable(); }
  bool shown(const char* p) { return w.find(p).active_self(); }
  int key(const char* k) { return w.prefs().get(gametest::int_key(k), 0); }  // absent reads as 0, as the game reads it

  GameWorld w;
  // Null until open() has run, so no operation may be called through it before that. The object it
  // points to belongs to the world.
  game::SkillsShop* shop = nullptr;
};

// One purchase: the points before it, what it buys, and what the save holds after.
struct Purchase {
  const char* name;
  int points;
  std::vector<std::pair<const char*, int>> before;  // keys set before the shop opens
  const char* button;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*buy)(game::SkillsShop&);
  const char* level_key;
  int level_after;
  int points_after;
  // The running total of points spent, including those from before the purchase: level two of
  // invisibility starts at 10 and ends at 20.
  int used_after;
};

// The rows for a second level also save the points spent on the first. With that total at 0,
// opening the shop would take the level for one bought with coins and refund it. Wall 2, for
// instance, goes from 45 points to 25 and from 20 used to 40.
const Purchase purchases[] = {
    {"invisibility 1", 10, {}, "InvisButtonBuyLvl1", [](game::SkillsShop& s) { op(s, "UpgradeInvisToLvl1"); }, "InvisLvl", 1, 0, 10},
    {"invisibility 2",
     15,
     {{"InvisLvl", 1}, {"usedlvlpoints", 10}},
     "InvisButtonBuyLvl2",
     [](game::SkillsShop& s) { op(s, "UpgradeInvisToLvl2"); },
     "InvisLvl",
     2,
     5,
     20},
    {"wall 1", 20, {}, "WallButtonBuyLvl1", [](game::SkillsShop& s) { op(s, "UpgradeWallToLvl1"); }, "WallLvl", 1, 0, 20},
    {"wall 2",
     45,
     {{"WallLvl", 1}, {"usedlvlpoints", 20}},
     "WallButtonBuyLvl2",
     [](game::SkillsShop& s) { op(s, "UpgradeWallToLvl2"); },
     "WallLvl",
     2,
     25,
     40},
    {"never tired", 50, {}, "NeverTiredButtonBuy", [](game::SkillsShop& s) { op(s, "UpgradeNeverTired"); }, "NeverTired", 1, 0, 50},
    {"fire attack", 21, {}, "FireAttackButtonBuyLvl1", [](game::SkillsShop& s) { op(s, "UpgradeFireAttack"); }, "FireAttack", 1, 1, 20},
    {"ice attack", 20, {}, "IceAttackButtonBuyLvl1", [](game::SkillsShop& s) { op(s, "UpgradeIceAttack"); }, "IceAttack", 1, 0, 20},
};

class EachPurchase : public SkillsShopTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(EachPurchase, IsOfferedBoughtAndThenClosed) {
  const Purchase& p = GetParam();
  // Points and earlier levels must be saved before open(), whose first frame decides what is
  // offered.
  w.prefs().set<int>(game::keys::lvlpoints, p.points);
  for (const auto& [k, v] : p.before) w.prefs().set(gametest::int_key(k), v);
  open();
  ASSERT_TRUE(pressable(p.button));
  p.buy(*shop);
  // Read before any frame has run: the purchase itself must write the level and both point counts.
  // The frame below is only needed for the button and the text to follow.
  EXPECT_EQ(key(p.level_key), p.level_after);
  EXPECT_EQ(key("lvlpoints"), p.points_after);
  EXPECT_EQ(key("usedlvlpoints"), p.used_after);
  w.frame();
  EXPECT_FALSE(pressable(p.button)) << "the level is owned";
  EXPECT_EQ(w.get<eng::Text>("Points").text, std::to_string(p.points_after));
  // A second buy of the same level takes nothing more.
  p.buy(*shop);
  // In the wall 2 row 25 points are left, more than the 20 it costs, so there the second buy can
  // only be refused because the level is owned.
  EXPECT_EQ(key(p.level_key), p.level_after);
  EXPECT_EQ(key("lvlpoints"), p.points_after);
  EXPECT_EQ(key("usedlvlpoints"), p.used_after);
}

INSTANTIATE_TEST_SUITE_P(Skills, EachPurchase, ::testing::ValuesIn(purchases), [](const auto& info) {
  std::string n = info.param.name;
  // gtest accepts no spaces in test names, so "never tired" becomes "never_tired".
  for (char& ch : n)
    if (ch == ' ') ch = '_';
  return n;
});

TEST_F(SkillsShopTest, TenPointsBuyInvisibilityOneAndTheNextFrameOffersLevelTwoDisabled) {
  w.prefs().set<int>(game::keys::lvlpoints, 10);
  open();
  EXPECT_TRUE(shown("InvisPanelLvl0to1"));
  EXPECT_FALSE(shown("InvisPanelLvl1to2"));
  ASSERT_TRUE(pressable("InvisButtonBuyLvl1"));
  op(*shop, "UpgradeInvisToLvl1");
  EXPECT_EQ(key("lvlpoints"), 0);
  EXPECT_EQ(key("usedlvlpoints"), 10);
  EXPECT_EQ(key("InvisLvl"), 1);
  w.frame();
  EXPECT_FALSE(shown("InvisPanelLvl0to1"));
  // Level two is now the offer on show, but the first purchase used up all 10 points, so its
  // button stays locked.
  EXPECT_TRUE(shown("InvisPanelLvl1to2"));
  EXPECT_FALSE(pressable("InvisButtonBuyLvl2"));
  // Level two needs level one: bought straight from 0 it is refused.
  w.prefs().set<int>(game::keys::lvlpoints, 100);
  w.prefs().set<int>(game::keys::WallLvl, 0);
  // With 100 points available, the price cannot be the reason for the refusal; only the missing
  // first level can.
  op(*shop, "UpgradeWallToLvl2");
  EXPECT_EQ(key("WallLvl"), 0);
  EXPECT_EQ(key("lvlpoints"), 100);
}

TEST_F(SkillsShopTest, PricesGateTheButtons) {
  // 19 points cover invisibility at 10 and are one short of the 20 asked for the wall and for
  // either attack.
  w.prefs().set<int>(game::keys::lvlpoints, 19);
  open();
  EXPECT_TRUE(pressable("InvisButtonBuyLvl1"));
  EXPECT_FALSE(pressable("WallButtonBuyLvl1"));
  EXPECT_FALSE(pressable("NeverTiredButtonBuy"));
  EXPECT_FALSE(pressable("FireAttackButtonBuyLvl1"));
  EXPECT_FALSE(pressable("IceAttackButtonBuyLvl1"));
  EXPECT_FALSE(pressable("BackToNormalButtonBuy"));
  // The operation has to check the price itself, since a locked button does not stop a direct
  // call.
  op(*shop, "UpgradeWallToLvl1");  // called anyway: refused, nothing taken
  EXPECT_EQ(key("WallLvl"), 0);
  EXPECT_EQ(key("lvlpoints"), 19);
}

TEST_F(SkillsShopTest, FireAndIceExcludeEachOtherUntilTheReset) {
  w.prefs().set<int>(game::keys::lvlpoints, 100);
  open();
  EXPECT_FALSE(shown("IceAttackPanelForbidden"));
  EXPECT_FALSE(shown("FireAttackPanelForbidden"));
  op(*shop, "UpgradeFireAttack");
  w.frame();
  EXPECT_TRUE(shown("FireAttackPanelLvl1"));
  EXPECT_FALSE(shown("FireAttackPanelLvl0to1"));
  EXPECT_TRUE(shown("IceAttackPanelForbidden")) << "the ice offer is covered";
  EXPECT_FALSE(shown("FireAttackPanelForbidden"));
  EXPECT_FALSE(pressable("IceAttackButtonBuyLvl1"));
  // 80 points remain, enough for the price of 20, so it is the fire attack already owned that
  // blocks this one.
  op(*shop, "UpgradeIceAttack");  // called anyway
  EXPECT_EQ(key("IceAttack"), 0);
  EXPECT_EQ(key("lvlpoints"), 80);

  shop->ResetLvlPoints();
  EXPECT_EQ(key("lvlpoints"), 100) << "every point spent is back";
  EXPECT_EQ(key("usedlvlpoints"), 0);
  w.frame();
  EXPECT_FALSE(shown("IceAttackPanelForbidden"));
  EXPECT_TRUE(shown("FireAttackPanelLvl0to1"));
  EXPECT_TRUE(pressable("IceAttackButtonBuyLvl1"));
  EXPECT_TRUE(pressable("FireAttackButtonBuyLvl1"));
  // After the reset the choice is made the other way round, to show that the exclusion works in
  // both directions.
  op(*shop, "UpgradeIceAttack");
  w.frame();
  EXPECT_TRUE(shown("FireAttackPanelForbidden"));
  EXPECT_FALSE(pressable("FireAttackButtonBuyLvl1"));
}

TEST_F(SkillsShopTest, ResetGivesBackEverySkillsPointsAndOnlyThose) {
  w.prefs().set<int>(game::keys::lvlpoints, 200);
  open();
  op(*shop, "UpgradeInvisToLvl1");
  op(*shop, "UpgradeInvisToLvl2");
  op(*shop, "UpgradeWallToLvl1");
  op(*shop, "UpgradeNeverTired");
  op(*shop, "UpgradeIceAttack");
  // The five purchases cost 110 in all and leave 90. The reset must add back exactly that 110 to
  // reach 200 again.
  EXPECT_EQ(key("lvlpoints"), 200 - 10 - 10 - 20 - 50 - 20);
  EXPECT_EQ(key("usedlvlpoints"), 110);
  w.prefs().set<int>(game::keys::Sta, 7);  // points in the attributes are not the shop's to give back
  shop->ResetLvlPoints();
  EXPECT_EQ(key("lvlpoints"), 200);
  for (const char* k : {"usedlvlpoints", "InvisLvl", "WallLvl", "NeverTired", "FireAttack", "IceAttack"})
    EXPECT_EQ(key(k), 0) << k;
  EXPECT_EQ(key("Sta"), 7);
  // The first reset set the used total to 0, so a repeat that paid out again would lift the points
  // above 200.
  shop->ResetLvlPoints();  // a second reset has nothing left to give
  EXPECT_EQ(key("lvlpoints"), 200);
}

TEST_F(SkillsShopTest, RapidClicksNeverOverdrawThePoints) {
  w.prefs().set<int>(game::keys::lvlpoints, 25);
  open();
  // No frame runs between the calls, so the buttons never get a chance to lock and each operation
  // must look at the current points itself. Wall 1 takes 20 of the 25, and the 5 left pay for
  // nothing else in the loop.
  for (int i = 0; i < 5; ++i) {  // all in one frame
    op(*shop, "UpgradeWallToLvl1");
    op(*shop, "UpgradeWallToLvl2");
    op(*shop, "UpgradeFireAttack");
    op(*shop, "UpgradeIceAttack");
  }
  EXPECT_GE(key("lvlpoints"), 0);
  EXPECT_EQ(key("lvlpoints"), 5);
  EXPECT_EQ(key("WallLvl"), 1);
  EXPECT_EQ(key("FireAttack") + key("IceAttack"), 0);
  EXPECT_EQ(key("usedlvlpoints"), 20);
}

// Levels found while no point was ever spent here were sold for coins: they go back for them.
struct CoinRefund {
  const char* name;
  std::vector<std::pair<const char*, int>> save;
  // The full balance after opening, including the 100 coins every case starts with.
  float coins_after;
  std::vector<std::pair<const char*, int>> after;
};

// Refunds add up over the levels: invisibility 2 returns 200 for its first level and 2000 for its
// second, and the wall 1000 and then 10000. The worked example therefore ends at 8300 coins. In
// the last row the 20 points used mark the levels as bought with points, so nothing is exchanged.
const CoinRefund coin_refunds[] = {
    {"worked example",
     {{"InvisLvl", 2}, {"WallLvl", 1}, {"NeverTired", 1}},
     100 + 200 + 2000 + 1000 + 5000,
     {{"InvisLvl", 0}, {"WallLvl", 0}, {"NeverTired", 0}}},
    {"invisibility 1, wall 2",
     {{"InvisLvl", 1}, {"WallLvl", 2}},
     100 + 200 + 1000 + 10000,
     {{"InvisLvl", 0}, {"WallLvl", 0}}},
    {"attacks never refunded", {{"FireAttack", 1}}, 100, {{"FireAttack", 1}}},
    {"points spent here", {{"InvisLvl", 2}, {"usedlvlpoints", 20}}, 100, {{"InvisLvl", 2}, {"usedlvlpoints", 20}}},
};

class OpeningRefund : public SkillsShopTest, public ::testing::WithParamInterface<CoinRefund> {};

TEST_P(OpeningRefund, TurnsCoinLevelsBackIntoCoinsOnce) {
  const CoinRefund& c = GetParam();
  w.prefs().set<float>(game::keys::Coins, 100);
  for (const auto& [k, v] : c.save) w.prefs().set(gametest::int_key(k), v);
  open();
  // The fallback of -1 cannot be mistaken for a real balance, so a missing key would show up as a
  // failure.
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, -1), c.coins_after);
  for (const auto& [k, v] : c.after) EXPECT_EQ(key(k), v) << k;
  // Once per opening: the next frames give nothing more.
  w.frame();
  w.frame();
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, -1), c.coins_after);
}

INSTANTIATE_TEST_SUITE_P(Saves, OpeningRefund, ::testing::ValuesIn(coin_refunds), [](const auto& info) {
  std::string n = info.param.name;
  // Replaces commas as well as spaces: "invisibility 1, wall 2" becomes "invisibility_1__wall_2".
  // The cast is needed because isalnum is undefined for negative char values.
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(SkillsShopTest, TheStatsShopRefundGivesBackItsCoinsAndClearsItsStats) {
  w.prefs().set<float>(game::keys::Coins, 40);
  // The refund is 10 coins for each upgrade counted here: 40 + 25 * 10 = 290. The five stats below
  // add up to only 15, so a refund worked out from them would give another sum.
  w.prefs().set<int>(game::keys::Upgrades, 25);
  for (const char* k : {"boughtHealth", "boughtEnergy", "boughtResist", "boughtDamage", "boughtSpeed"})
    w.prefs().set(gametest::float_key(k), 3);
  w.prefs().set<int>(game::keys::NeverTired, 1);
  w.prefs().set<int>(game::keys::usedlvlpoints, 50);  // bought with points: no opening refund
  open();
  EXPECT_TRUE(shown("NeverTiredPanelBought"));
  EXPECT_FALSE(shown("NeverTiredPanel"));
  EXPECT_TRUE(pressable("BackToNormalButtonBuy"));
  shop->ResetForNeverTired();
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, -1), 290);
  EXPECT_EQ(key("Upgrades"), 0);
  // Read with a fallback of -1, so each stat must really be stored as 0 and not just be absent.
  for (const char* k : {"boughtHealth", "boughtEnergy", "boughtResist", "boughtDamage", "boughtSpeed"})
    EXPECT_EQ(w.prefs().get(gametest::float_key(k), -1), 0) << k;
  w.frame();
  EXPECT_FALSE(pressable("BackToNormalButtonBuy")) << "nothing left to refund";
  shop->ResetForNeverTired();  // again: nothing more comes back
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, -1), 290);
}

TEST_F(SkillsShopTest, WithoutNeverTiredTheRefundButtonStaysOff) {
  // Upgrades are there to be refunded, so the button can only be off because the never tired skill
  // is not owned. The test above covers the opposite case, where the skill is owned but no
  // upgrades are left.
  w.prefs().set<int>(game::keys::Upgrades, 5);
  open();
  EXPECT_FALSE(pressable("BackToNormalButtonBuy"));
  EXPECT_TRUE(shown("NeverTiredPanel"));
  EXPECT_FALSE(shown("NeverTiredPanelBought"));
}

}  // namespace
