// The arena's coin payers: the plain payout kept every frame and saved at once with its
// experience, and the doubled payout half a second after it is switched on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/PvECoinsGiver.hpp"
#include "game/arena/PvEx2.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/game_world.hpp"

namespace {

namespace fs = std::filesystem;

// The payers as the arena has them, on a save in its own folder: "Admod" with the plain payer,
// "DoublePayout" with the doubled one (both off until switched on), and their texts.
class PayoutWorld : public gametest::GameWorld {
 public:
  PayoutWorld() {
    dir = fs::path(::testing::TempDir()) /
          ("voskari_arena_payout_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    restart(testsupport::WorldOptions().saved_in(dir));
    empty_scene("Arena");
  }
  ~PayoutWorld() override {
    engine.reset();
    fs::remove_all(dir);
  }
  void build(float owned, float payout) {
    prefs().set<float>(game::keys::Coins, owned);
    spawn(R"([
      {"name": "CoinsText", "components": [{"type": "Text"}]},
      {"name": "HudText", "components": [{"type": "Text"}]},
      {"name": "DoubledText", "components": [{"type": "Text"}]},
      {"name": "Admod", "active": false, "components": [{"type": "PvECoinsGiver",
        "Coins": "CoinsText", "Coins2": "HudText", "Coins3": "DoubledText"}]},
      {"name": "DoublePayout", "active": false, "components": [{"type": "PvEx2",
        "Coins": "CoinsText", "Coins2": "HudText", "Coins3": "DoubledText", "oldscript": "Admod"}]}
    ])");
    get<game::PvECoinsGiver>("Admod").Rcoins = payout;
    frame();
  }
  float saved() { return prefs().get<float>(game::keys::Coins, -1); }
  float on_disk() {
    eng::PrefStore file(dir / "save.db");
    return file.get<float>(game::keys::Coins, -1);
  }
  std::string shown(const char* text) { return get<eng::Text>(text).text; }

  fs::path dir;
};

struct PayoutCase {
  float owned, payout;
  float plain;        // saved while the plain payer runs
  float doubled;      // saved after the doubled payout
  const char* shown;  // the doubled payout on the texts
};

class ArenaPayout : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(ArenaPayout, PlainEveryFrameThenDoubledOnceAndTheTextsShowIt) {
  const PayoutCase& c = GetParam();
  PayoutWorld w;
  w.build(c.owned, c.payout);
  EXPECT_EQ(w.saved(), c.owned) << "nothing is paid before the payer is on";
  w.find("Admod").set_active(true);
  for (int i = 0; i < 30; ++i) {
    w.frame();
    ASSERT_EQ(w.saved(), c.plain) << "frame " << i;
  }
  // Another writer between frames does not change what the plain payer keeps saved.
  w.prefs().set<float>(game::keys::Coins, 0);
  w.frame();
  EXPECT_EQ(w.saved(), c.plain);

  w.find("DoublePayout").set_active(true);
  w.run(0.45);
  EXPECT_EQ(w.saved(), c.plain) << "the doubled payout waits half a second";
  w.run(0.1);
  EXPECT_EQ(w.saved(), c.doubled);
  EXPECT_EQ(w.shown("CoinsText"), c.shown);
  EXPECT_EQ(w.shown("HudText"), c.shown);
  EXPECT_EQ(w.shown("DoubledText"), c.shown);
  EXPECT_FALSE(w.find("Admod").active_self()) << "the plain payer is switched off";
  EXPECT_EQ(w.on_disk(), c.doubled) << "saved at once";
  // It stays at that, whatever asks for the reward again.
  w.get<game::PvEx2>("DoublePayout").Reward();
  w.run(1);
  EXPECT_EQ(w.saved(), c.doubled);
}

INSTANTIATE_TEST_SUITE_P(Table, ArenaPayout,
                         ::testing::Values(PayoutCase{100, 30, 130, 160, "60"},  // 100 owned, 30 won
                                           PayoutCase{0, 0, 0, 0, "0"},          // nothing won
                                           PayoutCase{7, 12.6f, 19.6f, 32.2f, "25"}));

TEST(ArenaPayoutSave, TheFirstPlainPayoutIsOnDiskAtOnceWithItsExperienceAwardedOnce) {
  PayoutWorld w;
  w.build(100, 30);
  w.find("Admod").set_active(true);
  w.frame();
  EXPECT_EQ(w.on_disk(), 130) << "a crash right after the end screen keeps the coins";
  const int experience = w.prefs().get<int>(game::keys::Experience, 0);
  EXPECT_EQ(experience, 300);  // ten a coin won
  w.run(3);
  EXPECT_EQ(w.prefs().get<int>(game::keys::Experience, 0), experience) << "later frames pay no more experience";
  EXPECT_EQ(w.get<eng::Text>("CoinsText").text, "30");
}

TEST(ArenaPayoutSave, WithoutAPlainPayerTheDoubledPayoutPaysNothing) {
  PayoutWorld w;
  w.build(100, 30);
  w.find("DoublePayout").set_active(true);
  w.run(1);
  EXPECT_EQ(w.saved(), 100);
  EXPECT_FALSE(w.get<game::PvEx2>("DoublePayout").rewarded());
}

TEST(ArenaPayoutSave, SwitchedOnInTheSameFrameTheDoubledPayoutStillEndsAtTwiceThePayout) {
  PayoutWorld w;
  w.build(100, 30);
  w.find("Admod").set_active(true);
  w.find("DoublePayout").set_active(true);  // before the plain payer's first write
  w.run(1);
  EXPECT_EQ(w.saved(), 160);
}

}  // namespace
