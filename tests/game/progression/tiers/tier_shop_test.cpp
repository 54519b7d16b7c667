// The five stat tier shops on their real screens: prices, the enabling rule, purchases, leaving,
// and the reset behind its confirm dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/screen/ConfirmPanel.hpp"
#include "game/progression/tiers/tier_prices.hpp"
#include "game/progression/tiers/tier_shops.hpp"
#include "tests/game/game_world.hpp"

namespace {

using game::TierShop;

// Runs shared checks over a table of shops, where a row gives the scene to load, the class name of
// its shop component, the prefix of its flag fields and the store keys of its tiers. TierScreen
// owns a fresh world, loads the scene and reaches a tier's parts by path. Purchases go through a
// UI click or, to get past a disabled or hidden button, through shop().buy(). The outcome is read
// from the screen and from the preference store, which survives a scene load, so tests that need
// particular flags write them and call open() again.
struct ShopScene {
  const char* scene;
  const char* cls;
  const char* prefix;
  const game::keys::TierFlags& family;
};
// Scene and class names differ for speed and regeneration, hence both columns. Tests of a single
// shop pick it by index and name its key family themselves, so a change of order here breaks them.
const ShopScene shops[] = {{"HPShop", "HPShop", "hp", game::keys::HealthTiers},
                           {"Speed", "SpeedShop", "sp", game::keys::SpeedTiers},
                           {"DamageShop", "DamageShop", "d", game::keys::DamageTiers},
                           {"ResistShop", "ResistShop", "r", game::keys::ResistTiers},
                           {"RegenShop", "HPregenShop", "hpr", game::keys::HealthRegenTiers}};

// Keeps a reference to its table row, so the row must outlive it. A balance of 0 is not written,
// which leaves the store without a coins entry.
struct TierScreen {
  gametest::GameWorld w;
  const ShopScene& s;
  explicit TierScreen(const ShopScene& shop, float coins = 0) : s(shop) {
    if (coins) w.prefs().set<float>(game::keys::Coins, coins);
    open();
  }
  void open() {
    w.engine->load_scene(s.scene);
    w.frame();
  }
  // Finds the component by its class name and casts it to the shared base; a component of another
  // type throws with the class name instead of leading to a null dereference.
  TierShop& shop() {
    auto* c = dynamic_cast<TierShop*>(w.find("Canvas").get_component(s.cls));
    if (!c) throw std::runtime_error(std::string("no ") + s.cls);
    return *c;
  }
  std::string tier(int n) const { return "Canvas/Tiers/Tier" + std::to_string(n) + "/"; }
  eng::GameObject& buy_object(int n) { return w.find(tier(n) + "Buy"); }
  eng::Button& buy_button(int n) { return *buy_object(n).get_component<eng::Button>(); }
  std::string price_text(int n) { return w.get<eng::Text>(tier(n) + "Price").text; }
  eng::FloatKey key(int n) const { return s.family.key(n); }
  // The tiers whose buy button a player could press now.
  std::vector<int> enabled() {
    std::vector<int> on;
    // Both conditions are needed: a sold tier's button is inactive, while one that costs too much
    // stays visible and is merely not interactable.
    for (int n = 1; n <= 25; ++n)
      if (buy_object(n).active_in_hierarchy() && buy_button(n).interactable()) on.push_back(n);
    return on;
  }
  bool click_buy(int n) { return w.engine->ui().click(buy_object(n)); }
  float coins() { return w.prefs().get<float>(game::keys::Coins, -1); }
};

std::vector<int> all_tiers() {
  std::vector<int> v;
  for (int n = 1; n <= 25; ++n) v.push_back(n);
  return v;
}

TEST(TierPrices, OneTableForAllFiveWithTheLastTierAt20000) {
  // The steps of 1000 that run from 2000 to 18000 do not hold for the last tier, which costs 2000
  // more than the one before.
  const int expected[25] = {25,   50,   100,   200,   500,   1000,  1500,  2000,  3000,  4000,  5000,  6000, 7000,
                            8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, 20000};
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(game::tier_price(n), expected[n - 1]) << "tier " << n;
    EXPECT_EQ(game::tier_price_label(n), std::to_string(expected[n - 1])) << "tier " << n;
  }
  for (const ShopScene& s : shops) {
    TierScreen t(s);
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(t.price_text(n), std::to_string(expected[n - 1])) << s.scene << " " << n;
  }
}

// Which tiers are enabled for a balance and the flags in the store, on every shop.
TEST(TierShops, EnableExactlyTheTiersForSaleThatTheBalanceCovers) {
  struct Case {
    float coins;
    std::vector<std::pair<int, float>> flags;
    std::vector<int> enabled;
  };
  // A tier is judged on its own price, not on a running sum: 20000 enables all 25, and 199 covers
  // 25, 50 and 100 but not 200. A stored 0 counts as for sale, the same as no entry.
  const Case cases[] = {
      {0, {}, {}},
      {24.9f, {}, {}},
      {25, {}, {1}},  // exactly the price
      {30, {}, {1}},
      {199, {}, {1, 2, 3}},
      {20000, {}, all_tiers()},
      {20000,
       {{1, 1.f}, {25, 1.f}},
       [] {
         auto v = all_tiers();
         v.erase(v.begin());
         v.pop_back();
         return v;
       }()},
      // A value the shop never writes: neither sold nor for sale.
      {100, {{1, 2.f}, {2, 0.5f}}, {3}},
      {100, {{1, 0.f}}, {1, 2, 3}},
  };
  for (const ShopScene& s : shops)
    for (const Case& c : cases) {
      // The constructor has already opened the screen on a store without these values, so the
      // balance and flags are written afterwards and the scene is loaded again to start from them.
      TierScreen t(s);
      t.w.prefs().set<float>(game::keys::Coins, c.coins);
      for (auto [n, v] : c.flags) t.w.prefs().set<float>(t.key(n), v);
      t.open();
      EXPECT_EQ(t.enabled(), c.enabled) << s.scene << " with " << c.coins << " coins";
    }
}

TEST(TierShops, AStrayFlagShowsItsButtonAndPriceButNeverEnables) {
  for (const ShopScene& s : shops) {
    // More than the dearest tier costs, so the flag alone can be what keeps the button disabled.
    TierScreen t(s, 50000);
    t.w.prefs().set<float>(t.key(4), 2.f);
    t.open();
    t.w.run(0.2);
    EXPECT_TRUE(t.buy_object(4).active_in_hierarchy()) << s.scene;
    EXPECT_FALSE(t.buy_button(4).interactable()) << s.scene;
    EXPECT_EQ(t.price_text(4), "200") << s.scene;
    t.shop().buy(4);  // even called directly it buys nothing
    EXPECT_EQ(t.coins(), 50000) << s.scene;
    // Compares the raw entry, so the stray value must survive as the float 2 and not be turned
    // into a sale.
    EXPECT_EQ(t.w.prefs().entries().at(std::string(t.key(4).name())), eng::PrefStore::Value(2.f)) << s.scene;
  }
}

TEST(TierShops, ThirtyCoinsBuyTierOneAndLeaveFive) {
  for (const ShopScene& s : shops) {
    TierScreen t(s, 30);
    ASSERT_EQ(t.enabled(), std::vector<int>{1}) << s.scene;
    ASSERT_TRUE(t.click_buy(1));
    EXPECT_EQ(t.coins(), 5) << s.scene;
    EXPECT_EQ(t.shop().moneyAmount, 5) << s.scene;
    EXPECT_EQ(t.w.prefs().get<float>(t.key(1), 0), 1) << s.scene;
    EXPECT_EQ(t.price_text(1), "Sold") << s.scene;
    EXPECT_FALSE(t.buy_object(1).active_in_hierarchy()) << "gone at once: " << s.scene;
    // The flag, the price text and the button have already changed within the click itself; the
    // wallet text is read after a frame.
    t.w.frame();
    EXPECT_EQ(t.w.get<eng::Text>("Canvas/Wallet/Balance").text, "5") << s.scene;
    EXPECT_TRUE(t.enabled().empty()) << s.scene;
    EXPECT_EQ(t.w.get<eng::Image>(t.tier(1) + "Coin").sprite_name(), "shp_tick") << s.scene;
  }
}

TEST(TierShops, AnyTierCanBeBoughtFirst) {
  TierScreen t(shops[3], 20000);
  ASSERT_TRUE(t.click_buy(25));
  EXPECT_EQ(t.coins(), 0);
  EXPECT_EQ(t.w.prefs().get<float>(game::keys::ResistTiers.key(25), 0), 1);
  t.w.frame();
  EXPECT_TRUE(t.enabled().empty());
}

TEST(TierShops, RapidClicksNeverPayTwiceOrGoBelowZero) {
  // 60 coins pay for tier 1 and leave 35, which would cover another 25: the sold flag, not the
  // balance, has to refuse the repeats.
  TierScreen t(shops[0], 60);
  // Two clicks on the same button before a frame passes, then the operation called again.
  t.click_buy(1);
  t.click_buy(1);
  t.shop().buy(1);
  EXPECT_EQ(t.coins(), 35);
  // A tier the balance no longer covers, called straight (its button is disabled).
  t.shop().buy(2);
  EXPECT_EQ(t.coins(), 35);
  EXPECT_EQ(t.w.prefs().get<float>(game::keys::HealthTiers.key(2), 0), 0);
  t.shop().buy(3);
  EXPECT_EQ(t.coins(), 35);
  // The read of tier 2 above gives 0 for a missing key as well; has() shows that this refusal
  // writes nothing at all.
  EXPECT_FALSE(t.w.prefs().has("hp3"));
}

TEST(TierShops, BoughtTiersStaySoldWhenTheScreenOpensAgain) {
  TierScreen t(shops[1], 100);
  ASSERT_TRUE(t.click_buy(2));
  t.open();
  EXPECT_EQ(t.price_text(2), "Sold");
  EXPECT_FALSE(t.buy_object(2).active_in_hierarchy());
  // The flags array counts from 0, so index 1 is tier 2. The 50 coins left cover tier 1 at 25 but
  // not tier 3 at 100.
  EXPECT_EQ(t.shop().flags[1], 1);
  EXPECT_EQ(t.enabled(), std::vector<int>{1});
}

TEST(TierShops, LeavingAnyWayKeepsBothTheTierAndItsPayment) {
  TierScreen t(shops[2], 100);
  ASSERT_TRUE(t.click_buy(3));
  t.w.engine->load_scene("Menu");  // not through exitShop
  t.w.frame();
  EXPECT_EQ(t.w.prefs().get<float>(game::keys::DamageTiers.key(3), 0), 1);
  EXPECT_EQ(t.coins(), 0);
}

TEST(TierShops, ExitShopGoesToTheShopWithTheBalanceAsStored) {
  TierScreen t(shops[4], 75);
  ASSERT_TRUE(t.click_buy(2));
  t.w.engine->input().key_event(eng::Key::escape, true);
  t.w.frame();
  t.w.engine->input().key_event(eng::Key::escape, false);
  t.w.frame();
  EXPECT_EQ(t.w.scene().name(), "MainShop");
  EXPECT_EQ(t.coins(), 25);
  EXPECT_EQ(t.w.prefs().get<float>(game::keys::HealthRegenTiers.key(2), 0), 1);
}

TEST(TierShops, EscapeWithTheResetDialogOpenCancelsItAndStays) {
  TierScreen t(shops[0], 100);
  ASSERT_TRUE(t.w.engine->ui().click(t.w.find("Canvas/Reset")));
  t.w.frame();
  for (int press = 0; press < 2; ++press) {
    t.w.engine->input().key_event(eng::Key::escape, true);
    t.w.frame();
    // The key goes up between the presses, so that the second one is a fresh press.
    t.w.engine->input().key_event(eng::Key::escape, false);
    t.w.frame();
    if (press == 0) {
      EXPECT_FALSE(t.w.get<game::ConfirmPanel>("Canvas/ResetConfirm").is_open());
      EXPECT_EQ(t.w.scene().name(), "HPShop") << "the first Escape only closes the dialog";
      EXPECT_EQ(t.coins(), 100);
    }
  }
  EXPECT_EQ(t.w.scene().name(), "MainShop") << "the second one leaves";
}

TEST(TierShops, ResetDeletesEverythingOnlyOnceConfirmed) {
  for (const ShopScene& s : shops) {
    TierScreen t(s, 700);
    ASSERT_TRUE(t.click_buy(5));
    // Crystals, a setting, the tutorial mark and a speed tier go in beside the purchase, so an
    // empty store afterwards proves that the reset wipes more than this shop's own tiers.
    t.w.prefs().set<float>(game::keys::Crystals, 40);
    t.w.prefs().set<int>(game::keys::MuteMusic, 1);
    t.w.prefs().set<int>(game::keys::TutorialIsFinished, 1);
    t.w.prefs().set<float>(game::keys::SpeedTiers.key(9), 1);
    auto& dialog = t.w.get<game::ConfirmPanel>("Canvas/ResetConfirm");

    ASSERT_TRUE(t.w.engine->ui().click(t.w.find("Canvas/Reset")));
    EXPECT_TRUE(dialog.is_open()) << s.scene;
    EXPECT_NE(dialog.warning.find("ALL saved progress"), std::string::npos);
    ASSERT_TRUE(t.w.engine->ui().click(t.w.find("Canvas/ResetConfirm/Frame/Cancel")));
    EXPECT_FALSE(dialog.is_open());
    EXPECT_EQ(t.w.prefs().get<float>(game::keys::Crystals, 0), 40) << "cancelled: " << s.scene;

    ASSERT_TRUE(t.w.engine->ui().click(t.w.find("Canvas/Reset")));
    ASSERT_TRUE(t.w.engine->ui().click(t.w.find("Canvas/ResetConfirm/Frame/Confirm")));
    EXPECT_TRUE(t.w.prefs().entries().empty()) << s.scene;
    t.w.frame();
    EXPECT_EQ(t.w.get<eng::Text>("Canvas/Wallet/Balance").text, "0") << s.scene;
    for (int n = 1; n <= 25; ++n) {
      EXPECT_EQ(t.price_text(n), game::tier_price_label(n)) << s.scene << " " << n;
      EXPECT_TRUE(t.buy_object(n).active_in_hierarchy()) << s.scene << " " << n;
    }
    // All 25 are for sale again, yet none can be pressed, because the balance went with the rest.
    EXPECT_TRUE(t.enabled().empty()) << s.scene;
  }
}

TEST(TierShops, EveryFieldAndOperationOfTheFamilyIsInItsTable) {
  for (const ShopScene& s : shops) {
    TierScreen t(s);
    const eng::ClassInfo& info = t.shop().class_info();
    EXPECT_EQ(info.name, s.cls);
    std::vector<std::string> names;
    for (const auto& f : info.fields) names.push_back(f.name);
    // moneyAmount, 25 flags, money, 25 prices and 25 buttons make 77 names in that order, and
    // further fields may follow. The assertion ends the test before the indexing below could run
    // past the end.
    ASSERT_GE(names.size(), 77u);
    EXPECT_EQ(names[0], "moneyAmount");
    EXPECT_EQ(names[1], std::string(s.prefix) + "1");
    EXPECT_EQ(names[25], std::string(s.prefix) + "25");
    EXPECT_EQ(names[26], "money");
    EXPECT_EQ(names[27], "price1");
    EXPECT_EQ(names[52], "buyButton1");
    EXPECT_EQ(names[76], "buyButton25");
    for (const char* op : {"buy1", "buy13", "buy25", "exitShop", "reset"})
      EXPECT_NE(info.operation(op), nullptr) << s.cls << "." << op;
    EXPECT_EQ(info.operation("buy26"), nullptr);
  }
}

}  // namespace
