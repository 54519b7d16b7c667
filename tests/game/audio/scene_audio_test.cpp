// Music and the saved sound settings in the scenes as shipped: the menu music plays until the run
// starts, and the saved mutes and volumes hold on the main menu, the run and the tutorial alike,
// from the very first start. The main menu has its own settings panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/keys.hpp"
#include "game/run/CanvasButtons.hpp"
#include "tests/support/scene_world.hpp"

namespace {

using testsupport::SceneWorld;

// True only if the object exists, is active along with its parents, and its source is both enabled
// and playing. A missing object also gives false, so a false result alone does not show that the
// object is there but silent.
bool plays(SceneWorld& w, const std::string& path) {
  eng::GameObject* o = w.scene().find_path(path);
  if (!o || !o->active_in_hierarchy()) return false;
  auto* s = o->get_component<eng::AudioSource>();
  return s && s->enabled() && s->is_playing();
}

TEST(SceneMusic, BeforeTheStartTheMenuMusicPlaysThenTheRunsMusicTakesOver) {
  for (const char* scene : {"Game", "Tutorial"}) {
    SCOPED_TRACE(scene);
    SceneWorld w;
    // Saved values go in before load, so the scene's own startup already finds them.
    w.prefs().set(game::keys::TutorialIsFinished, 1);
    w.load(scene);
    w.run(0.3);
    EXPECT_TRUE(plays(w, "MenuMusic"));
    EXPECT_FALSE(plays(w, "GameMusic")) << "the run's music waits for the start";
    w.get<game::CanvasButtons>("Canvas").StartRun();
    w.run(0.3);
    EXPECT_EQ(w.scene().find("MenuMusic"), nullptr) << "removed by the start";
    EXPECT_TRUE(plays(w, "GameMusic"));
  }
}

TEST(SceneMusic, TheMainMenuPlaysItsMusicAndAFirstStartThereSetsTheVolumes) {
  SceneWorld w;
  w.load("Menu");
  w.run(0.3);
  EXPECT_TRUE(plays(w, "MenuMusic"));
  // Each fallback differs from the expected value (0 against 1, -1 against 0), so a key the first
  // start never wrote fails here instead of passing by default.
  EXPECT_EQ(w.prefs().get(game::keys::SetAudio, 0), 1);
  EXPECT_FLOAT_EQ(w.prefs().get(game::keys::musicVolume, -1), 0);
  EXPECT_FLOAT_EQ(w.prefs().get(game::keys::soundVolume, -1), 0);
}

struct MuteCase {
  const char* scene;
  const eng::IntKey* key;
  const char* source;  // silenced by that key in that scene
};

class SavedMute : public ::testing::TestWithParam<MuteCase> {};

// Each value gets a fresh world, so nothing carries over from the previous load. Testing 0 as well
// as 1 catches a source that is disabled whatever the key says.
TEST_P(SavedMute, SilencesItsSourcesInEveryScene) {
  const MuteCase& c = GetParam();
  for (int muted : {0, 1}) {
    SceneWorld w;
    w.prefs().set(game::keys::TutorialIsFinished, 1);
    w.prefs().set(*c.key, muted);
    w.load(c.scene);
    w.run(0.1);
    eng::AudioSource& s = w.get<eng::AudioSource>(c.source);
    EXPECT_EQ(s.enabled(), muted == 0) << c.key->name() << " " << muted;
    // Only the menu music is expected to be playing this early; for the other sources the enabled
    // flag is the whole check. The std::string makes this compare text, not two pointers.
    if (std::string(c.source) == "MenuMusic") {
      EXPECT_EQ(plays(w, c.source), muted == 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SavedMute,
                         ::testing::Values(MuteCase{"Menu", &game::keys::MuteMusic, "MenuMusic"},
                                           MuteCase{"Menu", &game::keys::MuteSound, "HitSound"},
                                           MuteCase{"Game", &game::keys::MuteMusic, "MenuMusic"},
                                           MuteCase{"Game", &game::keys::MuteSound, "HurtSound"},
                                           MuteCase{"Tutorial", &game::keys::MuteMusic, "MenuMusic"},
                                           MuteCase{"Tutorial", &game::keys::MuteMusic, "GameMusic"},
                                           MuteCase{"Tutorial", &game::keys::MuteSound, "JumpSound"},
                                           MuteCase{"Arena", &game::keys::MuteSound, "HurtSound"}),
                         [](const auto& i) {
                           // The source has to be part of the name: the two Tutorial rows with
                           // MuteMusic differ in nothing else, and gtest needs unique names made
                           // of letters, digits and underscores.
                           return std::string(i.param.scene) + "_" + std::string(i.param.key->name()) + "_" + i.param.source;
                         });

TEST(MainMenuSettings, OpensOverTheMenuSetsTheLayoutAndClosesWithEscapeWithoutQuitting) {
  SceneWorld w;
  w.load("Menu");
  w.run(0.1);
  ASSERT_FALSE(w.shown("MenuCanvas/Settings"));
  w.get<eng::Button>("MenuCanvas/SettingsButton").click();
  w.frames(1);
  EXPECT_TRUE(w.shown("MenuCanvas/Settings"));
  EXPECT_FALSE(w.shown("MenuButtons")) << "play, shop, stats and quit wait behind the panel";
  EXPECT_TRUE(w.shown("MenuCanvas/Settings/Frame/Audio")) << "the volumes and mutes";

  w.get<eng::Button>("MenuCanvas/Settings/Frame/ControlsRight").click();
  // The fallbacks are the opposite of what is expected, so both keys must really have been
  // written: right to 1 and left to 0.
  EXPECT_EQ(w.prefs().get(game::keys::ControlsRight, 0), 1);
  EXPECT_EQ(w.prefs().get(game::keys::ControlsLeft, 1), 0);

  // The key stays down for one whole frame before its release, so that frame sees it pressed. The
  // half second afterwards leaves time for a delayed quit to show up.
  w.engine->input().key_event(eng::Key::escape, true);
  w.frames(1);
  w.engine->input().key_event(eng::Key::escape, false);
  w.run(0.5);
  EXPECT_FALSE(w.shown("MenuCanvas/Settings"));
  EXPECT_TRUE(w.shown("MenuButtons"));
  EXPECT_FALSE(w.engine->quit_requested()) << "Escape closed the panel, not the game";
}

}  // namespace
