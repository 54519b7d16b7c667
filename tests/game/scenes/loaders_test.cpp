// The loaders with a loading screen, against the built content's scene list.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/scenes/ExitStats.hpp"
#include "game/scenes/PlaySceneLoader.hpp"
#include "game/scenes/SceneLoader.hpp"
#include "game/scenes/SceneLoaderOLD.hpp"
#include "game/scenes/load_by_index.hpp"
#include "game/scenes/loading_display.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

TEST(LoadingDisplay, BarAndPercentFromTheLoadProgress) {
  struct Case {
    float progress, bar;
    const char* text;
  };
  // The bar is the progress divided by 0.9 and held between 0 and 1; the percent is that times
  // 100. So 0.45 gives half a bar, and 0.3 gives 0.333, shown as a whole 33%. A progress of 1
  // would come to 1.11 and is held at a full bar, and -1 is held at an empty one.
  for (const Case& c : {Case{0, 0, "0%"}, Case{0.45f, 0.5f, "50%"}, Case{0.9f, 1, "100%"}, Case{1, 1, "100%"},
                        Case{0.3f, 1.f / 3, "33%"}, Case{-1, 0, "0%"}}) {
    const game::LoadingDisplay d = game::loading_display(c.progress);
    EXPECT_NEAR(d.bar, c.bar, 1e-5) << c.progress;
    EXPECT_NEAR(d.percent, c.bar * 100, 1e-3) << c.progress;
    EXPECT_EQ(d.text, c.text) << c.progress;
  }
}

// A loader on a canvas with the loading screen, and the click sound.
class Loaders : public ::testing::Test {
 protected:
  // The three loaders with a bar share one loading screen, slider and percent text, so the helpers
  // below read the same objects whichever loader a test starts. ExitStats is given no screen.
  void SetUp() override {
    w.spawn(R"([
      {"name": "HitSound", "components": [{"type": "AudioSource", "clip": "click", "play_on_awake": false}]},
      {"name": "Canvas", "tag": "Canvas", "layer": "UI", "components": [
        {"type": "Canvas"},
        {"type": "SceneLoader", "loadingScreen": "Canvas/LoadingScreen", "slider": "Canvas/LoadingScreen/Bar",
         "progText": "Canvas/LoadingScreen/Percent"},
        {"type": "SceneLoaderOLD", "loadingScreen": "Canvas/LoadingScreen", "slider": "Canvas/LoadingScreen/Bar",
         "progText": "Canvas/LoadingScreen/Percent"},
        {"type": "PlaySceneLoader", "loadingScreen": "Canvas/LoadingScreen", "slider": "Canvas/LoadingScreen/Bar",
         "progText": "Canvas/LoadingScreen/Percent"},
        {"type": "ExitStats"}],
       "children": [{"template": "LoadingScreen"}]}
    ])");
    w.frame();
  }
  eng::GameObject& screen() { return w.find("Canvas/LoadingScreen"); }
  const std::string& percent() { return w.get<eng::Text>("Canvas/LoadingScreen/Percent").text; }
  float bar() { return w.get<eng::Slider>("Canvas/LoadingScreen/Bar").value(); }
  // Frames until the scene has changed; the texts shown on the way.
  std::vector<std::string> run_until_changed() {
    std::vector<std::string> shown;
    // The cap of 600 frames ends a load that does not finish; the caller's check of the scene name
    // then fails instead of the test hanging.
    for (int i = 0; i < 600 && w.scene().name() == "Test"; ++i) {
      // Read before the frame, because that frame may swap the scene and take the loading screen
      // with it. A text is kept when it differs from the last one, so 0%, 0%, 50% is stored as two
      // entries.
      if (screen().active_self() && (shown.empty() || shown.back() != percent())) shown.push_back(percent());
      w.frame();
    }
    return shown;
  }
  GameWorld w;
};

TEST_F(Loaders, SceneLoaderShowsTheBarRisingToFullThenTheSceneReplacesIt) {
  EXPECT_FALSE(screen().active_self());
  w.engine->set_scene_load_budget(4);  // a slow load: many small steps
  // What each frame draws, as the player sees it (the render stage comes before the scene change).
  std::vector<std::pair<float, std::string>> drawn;
  auto& loader = w.get<game::SceneLoader>("Canvas");
  // The name check keeps frames of the new scene out, so the last entry is the last picture of the
  // old one.
  w.engine->render = [&](eng::Scene& s) {
    if (s.name() == "Test" && screen().active_self()) drawn.emplace_back(bar(), percent());
  };
  loader.LoadLevel(6);
  EXPECT_TRUE(screen().active_self());
  EXPECT_TRUE(loader.HitSource && loader.HitSource->is_playing()) << "the click plays once the load has begun";
  for (int i = 0; i < 600 && w.scene().name() == "Test"; ++i) {
    w.frame();
    // The loader belongs to the Test scene, so its field is read while that scene is still
    // current. lol carries the bar on a scale of 100: a bar of 0.5 gives 50.
    if (w.scene().name() == "Test") {
      EXPECT_FLOAT_EQ(loader.lol, bar() * 100);
    }
  }
  // The hook refers to drawn, a local of this test, while the engine lives on in the fixture; it
  // is taken off before drawn goes away.
  w.engine->render = nullptr;
  EXPECT_EQ(w.scene().name(), "MainShop");
  ASSERT_FALSE(drawn.empty());
  // Counts changes of text between neighbouring frames. A load drawn as 0%, 50%, 100% has two and
  // would fail; the check asks for three or more.
  int steps = 0;
  for (size_t i = 1; i < drawn.size(); ++i) {
    EXPECT_GE(drawn[i].first, drawn[i - 1].first) << i;
    if (drawn[i].second != drawn[i - 1].second) ++steps;
  }
  EXPECT_GT(steps, 2) << "the bar moves with the work, not in one jump";
  EXPECT_EQ(drawn.front().second, "0%");
  EXPECT_EQ(drawn.back().second, "100%") << "the last frame before the new scene shows it full";
  EXPECT_FLOAT_EQ(drawn.back().first, 1);
}

TEST_F(Loaders, LoadLevelStatsPicksTheScreenByLevel) {
  for (const auto& [level, scene] :
       std::vector<std::pair<int, std::string>>{{59, "StatsShop"}, {60, "StatsShopAfterLvl60"}}) {
    // Each level gets a world of its own, with the level stored before the loader is spawned,
    // because the loader must have it straight after the spawn. 59 and 60 stand on either side of
    // the switch between the two screens.
    GameWorld world;
    world.prefs().set<int>(game::keys::lvl, level);
    world.spawn(R"({"name": "L", "components": [{"type": "SceneLoader"}]})");
    EXPECT_EQ(world.get<game::SceneLoader>("L").lvl, level) << "read at creation";
    world.get<game::SceneLoader>("L").LoadLevelStats();
    for (int i = 0; i < 600 && world.scene().name() == "Test"; ++i) world.frame();
    EXPECT_EQ(world.scene().name(), scene) << "level " << level;
  }
}

TEST_F(Loaders, SceneLoaderOLDStartsTheNextSceneRunningWhenAskedWhilePaused) {
  w.engine->time().time_scale = 0;
  w.get<game::SceneLoaderOLD>("Canvas").LoadLevel(8);
  // Checked before a frame has run, so it is the call itself that sets the clock going, not the
  // new scene.
  EXPECT_EQ(w.engine->time().time_scale, 1);
  EXPECT_TRUE(screen().active_self());
  const auto shown = run_until_changed();
  EXPECT_EQ(w.scene().name(), "Stats");
  EXPECT_GE(shown.size(), 2u);
}

TEST_F(Loaders, WithoutALoadingScreenTheLoadGoesOnUnseen) {
  auto& old = w.get<game::SceneLoaderOLD>("Canvas");
  // The screen object stays in the scene; the loader loses its reference to it while slider and
  // text are still set. The load must cope with this mix and leave the screen closed.
  old.loadingScreen = {};
  old.LoadAsynchronously(6);
  EXPECT_FALSE(screen().active_self());
  run_until_changed();
  EXPECT_EQ(w.scene().name(), "MainShop");
}

TEST_F(Loaders, ExitStatsLoadsWithNoLoadingScreenAndPlaysItsSound) {
  auto& exit = w.get<game::ExitStats>("Canvas");
  exit.LoadLevel(0);
  EXPECT_TRUE(exit.LeavesSource && exit.LeavesSource->is_playing());
  const auto shown = run_until_changed();
  EXPECT_TRUE(shown.empty()) << "no loading screen";
  EXPECT_EQ(w.scene().name(), "Menu");
}

TEST_F(Loaders, AnIndexWithNoSceneShowsNothingAndTheGameStays) {
  std::string said;
  w.engine->on_report = [&](const std::string& m) { said = m; };
  w.get<game::PlaySceneLoader>("Canvas").LoadLevel(77);
  for (int i = 0; i < 30; ++i) w.frame();
  EXPECT_EQ(w.scene().name(), "Test");
  EXPECT_FALSE(screen().active_self()) << "no loading screen left hanging";
  EXPECT_NE(said.find("77"), std::string::npos) << said;
}

}  // namespace

namespace {

TEST(LoadByIndex, GoesThroughTheCanvasLoaderAndWithoutOneStillLoads) {
  // Both passes start paused and must end in the same scene. Without the canvas there is no
  // loading screen to look at, so that check is made in the first pass alone.
  for (const bool with_canvas : {true, false}) {
    gametest::GameWorld w;
    w.spawn(with_canvas ? R"({"name": "Canvas", "tag": "Canvas", "layer": "UI", "components": [
        {"type": "Canvas"},
        {"type": "SceneLoaderOLD", "loadingScreen": "Canvas/LoadingScreen", "slider": "Canvas/LoadingScreen/Bar",
         "progText": "Canvas/LoadingScreen/Percent"}],
       "children": [{"template": "LoadingScreen"}]})"
                        : R"({"name": "Other"})");
    eng::GameObject& caller = w.spawn(R"({"name": "Trigger", "components": [{"type": "BUT"}]})");
    w.engine->time().time_scale = 0;
    game::load_by_index(*caller.components()[0], 6);
    EXPECT_EQ(w.engine->time().time_scale, 1);
    if (with_canvas) {
      EXPECT_TRUE(w.find("Canvas/LoadingScreen").active_self());
    }
    for (int i = 0; i < 600 && w.scene().name() == "Test"; ++i) w.frame();
    EXPECT_EQ(w.scene().name(), "MainShop") << with_canvas;
  }
}

}  // namespace
