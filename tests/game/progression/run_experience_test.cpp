// The run's game over pays its distance in experience: once, however many revives came before it
// and however often the panel is shown again, and never on the tutorial.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/progression/level/LevelDisplay.hpp"
#include "game/progression/level/experience.hpp"
#include "game/run/Damage.hpp"
#include "game/run/ReviveScript.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Plays a run in a small hand-built world and reads back the experience written to the prefs.
// open() has to come first: it builds the scene, finds the canvas, hero and distance counter, and
// starts the run. After that run_to() sets the distance, die() empties the health, and stepping
// frames lets the panels appear and the payment happen. The expected pay is worked out from the
// counter's own distance, not from the metres asked for, so a small drift in the counter cannot
// break a test.
class GameOverExperience : public ::testing::Test {
 protected:
  void open(const std::string& scene_name = "Game") {
    // The scene is set before anything is spawned, so the objects land in it; its name is what
    // sets the tutorial test apart from the others.
    w.engine->set_scene(std::make_unique<eng::Scene>(*w.engine, scene_name));
    w.spawn(gametest::hero_world("}"));
    w.spawn_template("RunCanvas");
    w.spawn(R"({"name": "Admob", "tag": "Admob", "components": [{"type": "DistanceCalculator1",
      "GMDistanceText": "Canvas/GameOver/Frame/GMDistanceText",
      "GMScoreDistanceText": "Canvas/GameOver/Frame/GMScoreDistanceText", "ScoreCup": "Canvas/GameOver/Frame/ScoreCup",
      "ScoreSlider": "Canvas/GameOver/Frame/ScoreSlider"}]})");
    canvas = &w.get<game::CanvasButtons>("Canvas");
    damage = &w.get<game::Damage>("Character");
    counter = &w.get<game::DistanceCalculator1>("Admob");
    // find() returns a reference, so the canvas template has to be spawned by now. The panels are
    // set before the first frame, so Damage has them when it first updates.
    damage->GameOver = &w.find("Canvas/GameOver");
    damage->RevivePanel = &w.find("Canvas/RevivePanel");
    damage->pause = &w.find("Canvas/Pause");
    damage->BlockingPanel = &w.find("Canvas/BlockingPanel");
    damage->FlashOnRevive = &w.find("Canvas/FlashOnRevive");
    w.frame();
    canvas->StartRun();
  }
  bool shown(const std::string& path) { return w.find(path).active_in_hierarchy(); }
  void run_to(float metres) {
    // For example 300 metres gives x = 1400 + 300 * 25 = 8900.
    w.find("Admob").set_position({1400 + metres * 25, 0});  // 25 units a metre past the start mark
    w.frame();
  }
  // Sets the health and nothing more: the death is noticed in later frames, so callers step the
  // world until the panel they expect is shown.
  void die() { damage->currenthealth = 0; }
  int experience() { return w.prefs().get<int>(game::keys::Experience, 0); }

  GameWorld w;
  game::CanvasButtons* canvas = nullptr;
  game::Damage* damage = nullptr;
  game::DistanceCalculator1* counter = nullptr;
};

TEST_F(GameOverExperience, ARevivedRunPaysItsWholeDistanceOnceAtTheGameOver) {
  open();
  run_to(300);
  die();
  // A negative result means the panel did not appear in time; the assert ends the test there,
  // before the panel's script is used.
  ASSERT_GE(w.run_until([&] { return shown("Canvas/RevivePanel"); }, 3), 0);
  EXPECT_EQ(experience(), 0) << "a death with a revive still to come pays nothing";
  w.get<game::ReviveScript>("Canvas/RevivePanel").ReviveAD();
  run_to(2600);
  damage->revived = 6;  // no revive left
  die();
  ASSERT_GE(w.run_until([&] { return shown("Canvas/GameOver"); }, 4), 0);
  w.frame();
  // Pay is whole points: the part of a point left over from the division is dropped.
  const int paid = static_cast<int>(std::floor(counter->distance / game::MetresPerExperience));
  // Guards the two level checks below, which hold only when the run really passes 500.
  ASSERT_GT(paid, 500);
  EXPECT_EQ(experience(), paid);
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvl, -1), 1) << "500 experience is level 1";
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 1);

  // Back and forth through the game-over settings: the panel is shown again, nothing is paid again.
  canvas->SettingsFromGameOver1();
  canvas->ReturnFromSettingsToGameOver();
  w.run(0.5);
  EXPECT_EQ(experience(), paid);
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvlpoints, -1), 1);
}

TEST_F(GameOverExperience, DecliningTheReviveOfferPaysOnce) {
  open();
  run_to(900);
  die();
  ASSERT_GE(w.run_until([&] { return shown("Canvas/RevivePanel"); }, 3), 0);
  canvas->Cancel();
  w.frame();
  const int paid = static_cast<int>(std::floor(counter->distance / game::MetresPerExperience));
  EXPECT_EQ(experience(), paid);
  // The offer was already declined, so this call must not reach the payment a second time.
  canvas->Cancel();  // a second press before the panel went
  w.frame();
  EXPECT_EQ(experience(), paid);
}

TEST_F(GameOverExperience, TheGameOverShowsTheLevelAndWhatTheRunBrought) {
  // 400 is still below the 500 of level 1, so both levels in the expected "+2 levels" have to come
  // from this run.
  w.prefs().set<int>(game::keys::Experience, 400);
  open();
  run_to(4800);
  damage->revived = 6;
  die();
  ASSERT_GE(w.run_until([&] { return shown("Canvas/GameOver"); }, 4), 0);
  w.frame();
  const int paid = static_cast<int>(std::floor(counter->distance / game::MetresPerExperience));
  const auto text = [&](const char* name) {
    return w.get<eng::Text>(std::string("Canvas/GameOver/Frame/Level/") + name).text;
  };
  EXPECT_EQ(text("LevelText"), "Level 2");
  EXPECT_EQ(text("GainText"), "+" + game::grouped(paid) + " XP, +2 levels");
}

TEST_F(GameOverExperience, TakingTheArenaGatePaysTheRunOnce) {
  open();
  run_to(3600);
  // The gate is created right on the hero, so the next frame already counts as entering it.
  eng::GameObject& gate =
      w.scene().instantiate(w.engine->content().template_named("DungeonGate"), w.find("Character").position());
  w.frame();
  const int paid = static_cast<int>(std::floor(counter->distance / game::MetresPerExperience));
  ASSERT_GT(paid, 700);
  EXPECT_EQ(experience(), paid) << "the run to the gate pays as a game over would";
  // Moving the gate far away for a frame ends the contact; putting it back makes a fresh entry,
  // where a payment without a guard would repeat.
  gate.set_position({-5000, 0});  // out and in again: no second payment
  w.frame();
  gate.set_position(w.find("Character").position());
  w.frame();
  EXPECT_EQ(experience(), paid);
}

TEST_F(GameOverExperience, TheTutorialPaysNothing) {
  w.prefs().set<int>(game::keys::TutorialIsFinished, 1);  // stay on the scene
  open("Tutorial");
  run_to(800);
  damage->revived = 6;
  die();
  ASSERT_GE(w.run_until([&] { return shown("Canvas/GameOver"); }, 4), 0);
  w.frame();
  // 800 metres would pay in the "Game" scene, so a zero here comes from the scene and not from too
  // short a run.
  EXPECT_EQ(experience(), 0);
  EXPECT_EQ(w.prefs().get<int>(game::keys::lvl, 0), 0);
}

}  // namespace
