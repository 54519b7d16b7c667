// The arena scene's end: the hero's fall or the player's Leave stop the waves, pay the fight's
// coins and show the end screen; its video doubles the payout once, however often the network
// reports the reward; its buttons lead back to the menu and the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/arena/ArenaCrowd.hpp"
#include "game/arena/ArenaEndScreen.hpp"
#include "game/arena/ArenaSpawner.hpp"
#include "game/arena/PvECoinsGiver.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/game_world.hpp"

namespace {

// The arena scene itself, on a simulated ad network that has a video ready at once and reports
// each reward `callbacks` times.
class ArenaWorld : public gametest::GameWorld {
 public:
  explicit ArenaWorld(int callbacks = 1) : GameWorld(0.02) {
    eng::AdSettings s;
    s.availability = eng::AdAvailability::always;
    s.video_seconds = 1;
    s.reward_callbacks = callbacks;
    auto& sv = eng::services(*engine);
    sv.ad_settings = std::make_unique<eng::AdSettings>(s);
    sv.ads = std::make_unique<eng::SimulatedAdProvider>(*engine, s);
  }
  void load(float owned) {
    prefs().set<float>(game::keys::Coins, owned);
    engine->load_scene("Arena");
    frame();
    end = &get<game::ArenaEndScreen>("Canvas");
    crowd = &get<game::ArenaCrowd>("Crowd");
  }
  // What the fight has earned so far, set by hand: kills and arrivals.
  void fought(int beaten, int came) {
    crowd->Defeated = beaten;
    crowd->Appeared = came;
  }
  bool click(const std::string& path) { return engine->ui().click(find(path)); }
  std::string text(const std::string& path) { return get<eng::Text>(path).text; }
  float coins() { return prefs().get<float>(game::keys::Coins, -1); }

  game::ArenaEndScreen* end = nullptr;
  game::ArenaCrowd* crowd = nullptr;
};

struct EndCase {
  const char* how;  // "fall" or "leave"
  const char* title;
  bool hero_stays;
};

class ArenaEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ArenaEnd, StopsTheWavesPaysTheFightAndShowsTheEndScreen) {
  const EndCase& c = GetParam();
  ArenaWorld w;
  w.load(100);
  w.fought(5, 5);  // 5 × 5 for the kills, 5 × 1 for the arrivals: 30
  EXPECT_FALSE(w.find("Canvas/EndScreen").active_self());
  if (std::string(c.how) == "fall") {
    w.get<game::Damage>("Character").ChangeHealth(-1);
    w.run(2);
    EXPECT_FALSE(w.end->Ended) << "the fall plays out before the end screen";
    w.run(1);
  } else {
    ASSERT_TRUE(w.click("Canvas/Controls/Leave"));
    w.frame();
  }
  ASSERT_TRUE(w.end->Ended);
  EXPECT_EQ(w.end->Left, std::string(c.how) == "leave");
  EXPECT_TRUE(w.find("Canvas/EndScreen").active_in_hierarchy());
  EXPECT_FALSE(w.find("Canvas/Controls").active_self());
  EXPECT_FALSE(w.find("Spawner").active_self());
  EXPECT_EQ(w.find("Character").active_self(), c.hero_stays);
  EXPECT_EQ(w.text("Canvas/EndScreen/Frame/Title"), c.title);
  EXPECT_EQ(w.text("Canvas/EndScreen/Frame/CoinsText"), "30");
  EXPECT_EQ(w.text("Canvas/EndScreen/Frame/Summary"), "Beaten 5 of 5");
  EXPECT_EQ(w.coins(), 130);
  // The waves stay stopped and the payout stays what it was.
  const int timer = w.get<game::ArenaSpawner>("Spawner").Timer;
  w.run(3);
  EXPECT_EQ(w.get<game::ArenaSpawner>("Spawner").Timer, timer);
  EXPECT_EQ(w.coins(), 130);
  // Both ways back are there.
  EXPECT_EQ(w.engine->ui().click_refusal(w.find("Canvas/EndScreen/Frame/ToMenu")), nullptr);
  EXPECT_EQ(w.engine->ui().click_refusal(w.find("Canvas/EndScreen/Frame/ToRun")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, ArenaEnd,
                         ::testing::Values(EndCase{"fall", "You fell in the arena", true},
                                           EndCase{"leave", "You left the arena", false}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST(ArenaEndVideo, ARewardReportedTwiceDoublesThePayoutOnce) {
  ArenaWorld w(2);
  w.load(100);
  w.fought(5, 5);
  w.end->Leave();
  w.frame();
  ASSERT_EQ(w.coins(), 130);
  eng::Button& x2 = w.get<eng::Button>("Canvas/EndScreen/Frame/X2Button");
  EXPECT_TRUE(x2.interactable());
  ASSERT_TRUE(w.click("Canvas/EndScreen/Frame/X2Button"));
  w.run(3);  // the video runs to its end; the network reports its reward twice
  EXPECT_TRUE(w.end->used);
  EXPECT_EQ(w.coins(), 160);
  EXPECT_EQ(w.text("Canvas/EndScreen/Frame/CoinsText"), "60");
  EXPECT_FALSE(w.find("Admod").active_self());
  EXPECT_FALSE(x2.interactable()) << "one video per arena";
  // Another show asked for by hand plays nothing and pays nothing.
  w.end->ShowVideoAd();
  w.run(3);
  EXPECT_EQ(w.coins(), 160);
  EXPECT_EQ(w.prefs().get<int>(game::keys::Experience, 0), 300) << "the experience follows the coins won, once";
}

TEST(ArenaEndVideo, NothingWonOffersNoVideo) {
  ArenaWorld w;
  w.load(40);
  w.end->Leave();
  w.run(1);
  EXPECT_FALSE(w.get<eng::Button>("Canvas/EndScreen/Frame/X2Button").interactable());
  EXPECT_EQ(w.coins(), 40);
}

TEST(ArenaEndVideo, TheVideoIsNotOfferedDuringTheFight) {
  ArenaWorld w;
  w.load(40);
  w.end->ShowVideoAd();
  w.run(3);
  EXPECT_FALSE(w.end->reward);
  EXPECT_EQ(w.coins(), 40);
}

struct WayBack {
  const char* button;
  const char* scene;
};
class ArenaWayBack : public ::testing::TestWithParam<WayBack> {};

TEST_P(ArenaWayBack, TheEndScreenLeadsThere) {
  ArenaWorld w;
  w.load(0);
  w.end->Leave();
  w.frame();
  ASSERT_TRUE(w.click(std::string("Canvas/EndScreen/Frame/") + GetParam().button));
  w.run_until([&] { return w.scene().name() == GetParam().scene; }, 10);
  EXPECT_EQ(w.scene().name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ArenaWayBack, ::testing::Values(WayBack{"ToMenu", "Menu"}, WayBack{"ToRun", "Game"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace

namespace {

// The keys, as a player without a touch screen plays the arena: the arrows walk, Escape leaves,
// and on the end screen Escape goes back to the menu.
TEST(ArenaKeys, ArrowsWalkEscapeLeavesThenGoesToTheMenu) {
  ArenaWorld w;
  w.load(0);
  w.run(0.5);
  eng::GameObject& hero = w.find("Character");
  const float x0 = hero.position().x;
  w.engine->input().key_event(eng::Key::right, true);
  w.run(1);
  w.engine->input().key_event(eng::Key::right, false);
  const float x1 = hero.position().x;
  EXPECT_GT(x1, x0 + 40) << "walks right";
  w.engine->input().key_event(eng::Key::left, true);
  w.run(1);
  w.engine->input().key_event(eng::Key::left, false);
  EXPECT_LT(hero.position().x, x1 - 40) << "walks left";
  w.run(1);
  const float x2 = hero.position().x;
  w.run(0.5);
  EXPECT_NEAR(hero.position().x, x2, 1) << "stops once let go";

  auto tap = [&](eng::Key k) {
    w.engine->input().key_event(k, true);
    w.frame();
    w.engine->input().key_event(k, false);
    w.frame();
  };
  tap(eng::Key::escape);
  ASSERT_TRUE(w.end->Ended);
  EXPECT_TRUE(w.end->Left);
  EXPECT_EQ(w.scene().name(), "Arena") << "the first Escape only leaves the fight";
  tap(eng::Key::escape);
  w.run_until([&] { return w.scene().name() == "Menu"; }, 10);
  EXPECT_EQ(w.scene().name(), "Menu");
}

}  // namespace
