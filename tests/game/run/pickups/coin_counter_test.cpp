// The coin counter: coins owned at the start plus the square of the distance over 100, rewritten
// every frame, and the best distance raised on the way.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/DistanceCalculator.hpp"
#include "tests/game/game_world.hpp"

namespace {

// Builds a small scene in which a DistanceCalculator is wired by name to a start point, three
// distance texts and three coin texts, and moves the counter's object instead of running a hero.
// Preferences must be set before build(), as the coins owned are taken over there, and the counter
// pointer is null until then. run_to() inverts the distance formula: 50 metres puts the object at
// 50 × 6 - 8 = 292. After a move, one frame brings the texts and the store up to date.
class CoinWorld : public gametest::GameWorld {
 public:
  void build() {
    spawn(R"([
      {"name": "Start", "position": [0, 0]},
      {"name": "T", "children": [
        {"name": "D1", "components": [{"type": "Text"}]}, {"name": "D2", "components": [{"type": "Text"}]},
        {"name": "D3", "components": [{"type": "Text"}]}, {"name": "C1", "components": [{"type": "Text"}]},
        {"name": "C2", "components": [{"type": "Text"}]}, {"name": "C3", "components": [{"type": "Text"}]}]},
      {"name": "Counter", "components": [
        {"type": "DistanceCalculator", "start": "Start", "distanceText": "T/D1", "distanceText2": "T/D2",
         "distanceText3": "T/D3", "Coins": "T/C1", "Coins2": "T/C2", "Coins3": "T/C3"}]}
    ])");
    counter = &get<game::DistanceCalculator>("Counter");
  }
  // Puts the counter's object where the distance reads `metres`.
  void run_to(float metres) { find("Counter").set_position({metres * 6 - 8, 0}); }
  std::string text(const std::string& name) { return get<eng::Text>("T/" + name).text; }
  game::DistanceCalculator* counter = nullptr;
};

// The texts are rounded while the stored coins keep their fraction: 49.9 metres earn 49.9² / 100 =
// 24.9001, shown as 25. The square of -10 would still be worth 1 coin, so the 0 expected behind
// the start means a negative distance is cut off.
struct CoinCase {
  const char* what;
  float metres;
  const char* distance_text;
  const char* coins_text;
  float coins_on_top;
};
class CoinCounter : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinCounter, PaysTheSquareOfTheDistanceOnTopOfTheCoinsOwned) {
  const CoinCase& c = GetParam();
  CoinWorld w;
  w.prefs().set<float>(game::keys::Coins, 300);
  w.build();
  EXPECT_EQ(w.counter->counter, 300.f);
  w.run_to(c.metres);
  w.frame();
  for (const char* t : {"D1", "D2", "D3"}) EXPECT_EQ(w.text(t), c.distance_text) << c.what << ", " << t;
  for (const char* t : {"C1", "C2", "C3"}) EXPECT_EQ(w.text(t), c.coins_text) << c.what << ", " << t;
  EXPECT_NEAR(w.prefs().get<float>(game::keys::Coins, 0), 300 + c.coins_on_top, 1e-3) << c.what;
  // Another frame on the same spot leaves 325 at fifty metres and not 350, since the total is
  // built from the 300 owned at the start.
  w.frame();
  EXPECT_NEAR(w.prefs().get<float>(game::keys::Coins, 0), 300 + c.coins_on_top, 1e-3) << "never added twice";
}

INSTANTIATE_TEST_SUITE_P(Table, CoinCounter,
                         ::testing::Values(CoinCase{"fifty metres", 50, "50", "25", 25},
                                           CoinCase{"just short of fifty", 49.9f, "50", "25", 24.9001f},
                                           CoinCase{"a hundred", 100, "100", "100", 100},
                                           CoinCase{"at the start", 0, "0", "0", 0},
                                           CoinCase{"behind the start pays nothing", -10, "0", "0", 0}));

TEST(CoinCounter, RaisesTheBestDistanceButNeverLowersIt) {
  CoinWorld w;
  w.prefs().set<float>(game::keys::Score, 40);
  w.build();
  w.run_to(50);
  w.frame();
  EXPECT_NEAR(w.prefs().get<float>(game::keys::Score, 0), 50, 1e-3);
  w.run_to(20);
  w.frame();
  EXPECT_NEAR(w.prefs().get<float>(game::keys::Score, 0), 50, 1e-3);
}

TEST(CoinCounter, AFirstRunKeepsTheScenesCount) {
  // With no coins in the store the count starts at 0, and 10 metres earn 10² / 100 = 1.
  CoinWorld w;
  w.build();
  EXPECT_EQ(w.counter->counter, 0.f);
  w.run_to(10);
  w.frame();
  EXPECT_NEAR(w.prefs().get<float>(game::keys::Coins, -1), 1, 1e-3);
}

}  // namespace
