// Purchases and refunds on the bare store: what a bad amount or a short balance does to the save.
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.hpp"

namespace {

using game::PurchaseResult;

// Each case gets a fresh store, and the write callback marks health tier 1 so that the result, the
// balance and the item are checked together. A payment without the item, or an item without the
// payment, fails here.
TEST(Purchase, PaysAndWritesTogetherOnlyWhenTheBalanceCovers) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    float balance, price;
    PurchaseResult result;
    float balance_after;
  };
  // The infinite price is also beyond the balance, yet it must come back as refused and not
  // cannot_afford, so an invalid price is told apart before the balance counts.
  const std::vector<Case> cases = {
      {"exactly the price", 25, 25, PurchaseResult::bought, 0},
      {"more than the price", 30, 25, PurchaseResult::bought, 5},
      {"one short", 24, 25, PurchaseResult::cannot_afford, 24},
      {"a price of 0", 30, 0, PurchaseResult::refused, 30},
      {"a negative price", 30, -5, PurchaseResult::refused, 30},
      {"a NaN price", 30, nan, PurchaseResult::refused, 30},
      {"an infinite price", 1e9f, inf, PurchaseResult::refused, 1e9f},
  };
  for (const Case& c : cases) {
    eng::PrefStore s;
    s.set<float>(game::keys::Coins, c.balance);
    const PurchaseResult r = game::buy(s, {game::keys::Coins, c.price}, [](eng::PrefStore& p) { p.set<float>(game::keys::HealthTiers.key(1), 1); });
    EXPECT_EQ(r, c.result) << c.what;
    // The default of -1 matches no expected balance, so a lost Coins entry cannot pass for a
    // balance of 0.
    EXPECT_EQ(s.get<float>(game::keys::Coins, -1), c.balance_after) << c.what;
    EXPECT_EQ(s.get<float>(game::keys::HealthTiers.key(1), 0), r == PurchaseResult::bought ? 1.f : 0.f) << c.what << ": item only with payment";
  }
}

// The 100 rubies cover the price of 10, so only the gate can stop this purchase: Score was never
// stored, reads as 0 and falls short of 500.
TEST(Purchase, AClosedGateRefusesWithoutTouchingTheStore) {
  eng::PrefStore s;
  s.set<float>(game::keys::Rubies, 100);
  const auto r = game::buy(
      s, {game::keys::Rubies, 10}, [](eng::PrefStore& p) { p.set<int>(game::keys::DashUnlock, 1); },
      [](const eng::PrefStore& p) { return p.get<float>(game::keys::Score, 0) >= 500; });
  EXPECT_EQ(r, PurchaseResult::refused);
  EXPECT_EQ(s.get<float>(game::keys::Rubies, 0), 100.f);
  // Asking for the entry itself tells a key that was never written from one written as 0.
  EXPECT_FALSE(s.has("DashUnlock"));
}

// The first purchase takes 10 points to 0 and the second finds too few. A price of -3, if
// subtracted, would raise the balance to 3, so it must be refused.
TEST(Purchase, PointsNeverGoBelowZero) {
  eng::PrefStore s;
  s.set<int>(game::keys::lvlpoints, 10);
  EXPECT_EQ(game::buy_with_points(s, game::keys::lvlpoints, 10, {}), PurchaseResult::bought);
  EXPECT_EQ(game::buy_with_points(s, game::keys::lvlpoints, 10, {}), PurchaseResult::cannot_afford);
  EXPECT_EQ(game::buy_with_points(s, game::keys::lvlpoints, -3, {}), PurchaseResult::refused);
  EXPECT_EQ(s.get<int>(game::keys::lvlpoints, -1), 0);
}

// A NaN that reached the balance would fail the comparison with 100, since NaN equals nothing.
TEST(Refund, GivesBackWhatWasPaidAndNothingForABadAmount) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const auto& [amount, back] : std::vector<std::pair<float, float>>{{40, 40}, {0, 0}, {-5, 0}, {nan, 0}}) {
    eng::PrefStore s;
    s.set<float>(game::keys::Crystals, 100);
    s.set<int>(game::keys::MagnetUpgrades, 2);
    EXPECT_EQ(game::refund(s, {game::keys::Crystals, amount}, [](eng::PrefStore& p) { p.set<int>(game::keys::MagnetUpgrades, 0); }), back);
    EXPECT_EQ(s.get<float>(game::keys::Crystals, 0), 100 + back);
    EXPECT_EQ(s.get<int>(game::keys::MagnetUpgrades, -1), 0) << "the item is undone either way";
  }
}

}  // namespace
