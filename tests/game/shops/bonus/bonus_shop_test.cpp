// The bonus shop on the hub's bonus tab: which purchase buttons its refresh offers, each purchase
// with its price, its best-distance gate and its order, the reset's refund, the information texts,
// and taps faster than the screen.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/shops/bonus/BonusLevelStatus.hpp"
#include "game/shops/bonus/BonusShop.hpp"
#include "tests/game/game_world.hpp"

namespace {

using game::BonusShop;
using Bonus = BonusShop::Bonus;
// Names and Keys are both indexed by the bonus number b (0 Magnet, 1 Leaf, 2 X2) and must stay in
// the same order. The names are also parts of the object paths in the scene.
const std::array<std::string, 3> Names{"Magnet", "Leaf", "X2"};
const std::array<eng::IntKey, 3> Keys{game::keys::MagnetUpgrades, game::keys::LeafUpgrades, game::keys::X2Upgrades};
// The prices of levels 1 to 6 add up to 17750 crystals, the same for each bonus.
constexpr float AllSixLevels = 50 + 200 + 500 + 2000 + 5000 + 10000;

class BonusTab : public ::testing::Test {
 protected:
  // The balance and the best distance are stored before the scene loads, so its first refresh
  // already sees them. The frame after the tap lets the bonus tab refresh before a test looks at
  // it. A failed tap only ends this helper, not the calling test.
  void load(float crystals, float score) {
    w.prefs().set<float>(game::keys::Crystals, crystals);
    w.prefs().set<float>(game::keys::Score, score);
    w.engine->load_scene("MainShop");
    w.frame();
    ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/BonusesTab")));
    w.frame();
  }
  BonusShop& shop() { return w.get<BonusShop>("Canvas/BonusesShop"); }
  // Levels count from 1, so window(0, 1) is Canvas/Windows/MagnetPUW1.
  std::string window(int b, int n) { return "Canvas/Windows/" + Names[b] + "PUW" + std::to_string(n); }
  eng::Button& buy_button(int b, int n) { return w.get<eng::Button>(window(b, n) + "/Frame/Buy"); }
  // Taps the bonus's Upgrade button, waits for the window, taps Buy.
  bool buy_by_taps(int b) {
    // Read before the first tap, since the window that opens is the one for the level after it.
    // There are only six windows, so this helper serves levels 0 to 5.
    const int level = w.prefs().get(Keys[b], 0);
    if (!w.engine->ui().click(w.find("Canvas/BonusesShop/" + Names[b] + "/Upgrade"))) return false;
    // Gives the window time to open before Buy is tapped; the second wait lets the purchase and
    // the closing finish.
    w.run(0.4);
    if (!w.engine->ui().click(w.find(window(b, level + 1) + "/Frame/Buy"))) return false;
    w.run(0.4);
    return true;
  }
  float crystals() { return w.prefs().get<float>(game::keys::Crystals, 0); }
  float wasted() { return w.prefs().get<float>(game::keys::WastedCrystals, 0); }
  gametest::GameWorld w;
};

TEST_F(BonusTab, OffersEveryLevelWhosePriceAndBestDistanceAreReached) {
  struct Case {
    float crystals, score;
    std::array<bool, 6> offered;
  };
  // Level 3 asks for 500 crystals and 200 metres, and both must be reached: one short of either
  // leaves only levels 1 and 2 on offer. The last row shows that distance alone offers nothing.
  for (const Case& c : std::vector<Case>{
           {500, 200, {true, true, true, false, false, false}},  // exactly the level-3 price and distance
           {499, 200, {true, true, false, false, false, false}},
           {500, 199, {true, true, false, false, false, false}},
           {10000, 999, {true, true, true, true, true, false}},  // rich but the best run falls short
           {10000, 1000, {true, true, true, true, true, true}},
           {0, 2000, {false, false, false, false, false, false}},
       }) {
    // Each case loads the scene again over the new values, so no button keeps its state from the
    // case before.
    load(c.crystals, c.score);
    // The levels start at 1 and the table at 0, hence n - 1. One row serves all three bonuses
    // because their prices and distances are the same.
    for (int n = 1; n <= 6; ++n)
      for (int b = 0; b < 3; ++b)
        EXPECT_EQ(buy_button(b, n).interactable(), c.offered[n - 1])
            << Names[b] << " level " << n << " with " << c.crystals << " crystals, best " << c.score;
  }
}

TEST_F(BonusTab, BuyingMagnetLevel1) {
  load(120, 60);
  ASSERT_TRUE(buy_by_taps(0));
  // Level 1 costs 50: 120 - 50 leaves 70, and the 50 are added to the spent total that a reset
  // pays back.
  EXPECT_EQ(crystals(), 70);
  EXPECT_EQ(wasted(), 50);
  EXPECT_EQ(w.prefs().get<int>(game::keys::MagnetUpgrades, 0), 1);
  EXPECT_EQ(w.get<eng::Slider>("Canvas/BonusesShop/Magnet/Bar").value(), 1);
  EXPECT_EQ(w.get<eng::Text>("Canvas/BonusesShop/Magnet/Of").text, "1 of 6");
  EXPECT_FALSE(w.find(window(0, 1)).active_self()) << "the window of the level bought closes";
  // Calls the operation by its name, as a button's on_click does. It must pick the window by the
  // level now owned, which is 1, and so open the second.
  shop().class_info().operation("OpenPUWMagnet")->call(shop());
  EXPECT_TRUE(w.find(window(0, 2)).active_self()) << "the next window is level 2";
  EXPECT_FALSE(w.find(window(0, 1)).active_self());
  EXPECT_EQ(w.get<eng::Text>("Canvas/Crystals").text, "70") << "the balance shown follows";
}

// The buttons of a level are offered whatever the level owned; the purchase itself only sells the
// next level, with its best distance reached and its price owned, and otherwise takes nothing.
TEST_F(BonusTab, APurchaseOutOfOrderOrBelowItsGateTakesNothing) {
  struct Case {
    int owned, level;
    float crystals, score;
  };
  // In the first two cases crystals and distance are plentiful, so only the order of levels can
  // refuse. In the last two the order is right and a single crystal or metre is missing.
  for (const Case& c : std::vector<Case>{
           {0, 2, 5000, 2000},  // skips level 1
           {2, 2, 5000, 2000},  // already owned
           {0, 1, 49, 2000},    // one crystal short
           {0, 1, 50, 49},      // the best run one metre short
       }) {
    load(c.crystals, c.score);
    // Stored after the load, because the purchase is called directly and no refresh of the screen
    // is needed.
    w.prefs().set<int>(game::keys::LeafUpgrades, c.owned);
    EXPECT_FALSE(shop().buy_level(Bonus::Leaf, c.level)) << c.owned << " owned, level " << c.level;
    EXPECT_EQ(crystals(), c.crystals);
    // The spent total must stay at 0 too, or a later reset would pay out crystals that were never
    // spent.
    EXPECT_EQ(wasted(), 0);
    EXPECT_EQ(w.prefs().get<int>(game::keys::LeafUpgrades, 0), c.owned);
  }
}

// With 1000 crystals a second payment would be affordable, so the balance alone cannot stop it. It
// would show as less than 950 left or more than 50 spent.
TEST_F(BonusTab, ADoubleTapOnBuyPaysOnce) {
  load(1000, 2000);
  shop().class_info().operation("OpenPUWX2")->call(shop());
  w.run(0.4);
  eng::GameObject& buy = w.find(window(2, 1) + "/Frame/Buy");
  ASSERT_TRUE(w.engine->ui().click(buy));
  w.engine->ui().click(buy);  // the same frame: the button is still offered
  w.frame();
  // A third tap one frame later. Its result is not checked, like that of the second, since only
  // what was paid and bought matters.
  w.engine->ui().click(buy);
  w.run(0.5);
  EXPECT_EQ(w.prefs().get<int>(game::keys::X2Upgrades, 0), 1);
  EXPECT_EQ(crystals(), 950);
  EXPECT_EQ(wasted(), 50);
}

TEST_F(BonusTab, BuyingEveryLevelThenResettingGivesEverythingBack) {
  // Exactly the price of everything plus 7, or 53257 crystals. The 7 left over show a wrong price
  // in either direction, and 1000 metres is just enough for level 6.
  load(3 * AllSixLevels + 7, 1000);
  for (int b = 0; b < 3; ++b)
    for (int n = 1; n <= 6; ++n) ASSERT_TRUE(buy_by_taps(b)) << Names[b] << " level " << n;
  EXPECT_EQ(crystals(), 7);
  EXPECT_EQ(wasted(), 3 * AllSixLevels);
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(w.prefs().get(Keys[b], 0), 6);
    EXPECT_FALSE(w.get<eng::Button>("Canvas/BonusesShop/" + Names[b] + "/Upgrade").interactable()) << "bought out";
  }
  // The refund is the spent total, which then drops to 0, so a second reset has nothing left to
  // pay.
  shop().Resset();
  w.frame();
  EXPECT_EQ(crystals(), 3 * AllSixLevels + 7);
  EXPECT_EQ(wasted(), 0);
  for (int b = 0; b < 3; ++b) {
    // The fallback of -1 tells a level stored as 0 from a key that is missing.
    EXPECT_EQ(w.prefs().get(Keys[b], -1), 0);
    EXPECT_EQ(w.get<eng::Slider>("Canvas/BonusesShop/" + Names[b] + "/Bar").value(), 0);
    EXPECT_TRUE(w.get<eng::Button>("Canvas/BonusesShop/" + Names[b] + "/Upgrade").interactable())
        << "open to buy again";
  }
  shop().Resset();
  EXPECT_EQ(crystals(), 3 * AllSixLevels + 7) << "a second reset gives nothing more";
}

TEST_F(BonusTab, AtLevel6TheOpenButtonIsLockedAndTheInformationShowsLevel6) {
  load(0, 0);
  // Changed after the load, so this also checks that the open screen follows the stored level on
  // the next frame.
  w.prefs().set<int>(game::keys::LeafUpgrades, 6);
  w.frame();
  EXPECT_FALSE(w.get<eng::Button>("Canvas/BonusesShop/Leaf/Upgrade").interactable());
  // Called directly, since the locked button takes no taps. With six levels owned there is no next
  // window to open.
  shop().class_info().operation("OpenPUWLeaf")->call(shop());
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(w.find(window(1, n)).active_self()) << "no seventh level";
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/BonusesShop/Leaf/Info")));
  EXPECT_TRUE(w.find("Canvas/Windows/LeafPUWInfo").active_self());
  // The text on the screen is expected with plain \n line ends, while info_text returns \r\n in
  // the cases below.
  EXPECT_EQ(w.get<eng::Text>("Canvas/Windows/LeafPUWInfo/Frame/Body").text,
            "Leaf regenerates 1 charge\n\n40% spawn chance\n\n2-5 crystals and ruby with a 5% chance on spikes "
            "break\n\nExplodes on pick up.");
}

TEST(BonusTexts, EachLevelHasItsDescription) {
  EXPECT_EQ(BonusShop::info_text(Bonus::Magnet, 0),
            "Magnet affects on crystals.\r\n\r\n10% spawn chance.\r\n\r\n10 seconds buff duration");
  EXPECT_EQ(BonusShop::info_text(Bonus::Magnet, 3),
            "Magnet affects on crystals and rubies\r\n\r\n12% spawn chance.\r\n\r\n13 seconds buff duration");
  EXPECT_EQ(BonusShop::info_text(Bonus::X2, 4),
            "X2 Bonus affects on crystals, rubies, leaves and magnets.\r\n\r\n12% spawn chance.\r\n\r\n13 seconds "
            "buff duration");
  EXPECT_EQ(BonusShop::info_text(Bonus::Leaf, 3),
            "Leaf regenerates 1 charge\r\n\r\n24% spawn chance\r\n\r\n2-5 crystals on spikes break.");
  // Levels run from 0, nothing bought, to 6; outside that range the text is empty.
  EXPECT_TRUE(BonusShop::info_text(Bonus::Leaf, 7).empty());
  EXPECT_TRUE(BonusShop::info_text(Bonus::Leaf, -1).empty());
}

TEST_F(BonusTab, TheResetButtonAsksFirstAndOnlyTheConfirmResets) {
  w.prefs().set<int>(game::keys::MagnetUpgrades, 2);
  // Two levels cost 50 + 200, so 250 is the spent total that fits the level stored above.
  w.prefs().set<float>(game::keys::WastedCrystals, 250);
  load(10, 300);
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/BonusesShop/Reset")));
  w.frame();
  ASSERT_TRUE(w.find("Canvas/ResetBonuses").active_self());
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/ResetBonuses/Frame/Cancel")));
  w.frame();
  // Cancel must leave both level and balance alone, and the reset must be open to a second try
  // afterwards.
  EXPECT_EQ(w.prefs().get<int>(game::keys::MagnetUpgrades, 0), 2) << "cancelled";
  EXPECT_EQ(crystals(), 10);
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/BonusesShop/Reset")));
  w.frame();
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/ResetBonuses/Frame/Confirm")));
  w.frame();
  EXPECT_EQ(w.prefs().get<int>(game::keys::MagnetUpgrades, -1), 0);
  // The 10 crystals held plus the 250 spent.
  EXPECT_EQ(crystals(), 260);
  EXPECT_EQ(wasted(), 0);
}

TEST_F(BonusTab, TheTestGrantSetsTheBestDistanceTo2000EvenWhenItWasHigher) {
  load(5, 3500);
  // Adds 1000 crystals to the 5 held, but sets the distance outright, so a best run of 3500 is
  // lowered.
  shop().AddCrystalsAndScore();
  EXPECT_EQ(crystals(), 1005);
  EXPECT_EQ(w.prefs().get<float>(game::keys::Score, 0), 2000);
}

TEST(BonusStatus, SaysWhyALevelCannotBeBoughtYet) {
  struct Case {
    int owned, level;
    float crystals, score;
    std::string says;
  };
  gametest::GameWorld w;
  // The reasons have an order: bought, then the missing level before it, then the distance, then
  // the price. Only the first that applies is shown, and with none left the text is the plain
  // price. Level 4 turns at exactly 500 metres and 2000 crystals.
  for (const Case& c : std::vector<Case>{
           {3, 3, 0, 0, "Bought"},
           {1, 3, 9999, 9999, "Buy level 2 first"},
           {3, 4, 9999, 499, "Run 500 m to unlock"},
           {3, 4, 1999, 500, "Needs 2000 crystals"},
           {3, 4, 2000, 500, "2000 crystals"},
       }) {
    w.prefs().set<int>(game::keys::MagnetUpgrades, c.owned);
    w.prefs().set<float>(game::keys::Crystals, c.crystals);
    w.prefs().set<float>(game::keys::Score, c.score);
    EXPECT_EQ(game::BonusLevelStatus::status(w.prefs(), game::keys::MagnetUpgrades, c.level), c.says);
  }
}

}  // namespace
