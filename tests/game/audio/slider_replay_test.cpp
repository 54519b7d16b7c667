// A volume dragged on the settings panel is part of the run's replay: played back, the sliders,
// the saved volumes and the whole state end the same, also in a window of another shape (the
// replay keeps where in its range a slider went, not the pixel).
#include <gtest/gtest.h>

#include <string>

#include "engine/data/replay.hpp"
#include "engine/data/state_dump.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/game_world.hpp"

namespace {

using eng::PointerEvent;

const std::string panel = "MenuCanvas/Settings/Frame/Audio/AudioSettings/";
constexpr uint64_t seed = 7;

// A pointer at a fraction of a slider's width, at its middle height.
void at_slider(gametest::GameWorld& w, const std::string& slider, float t, PointerEvent::Kind kind) {
  const eng::UiRect r = w.get<eng::RectTransform>(panel + slider).screen_rect();
  w.engine->input().pointer_event({kind, 0, {r.x + t * r.w, r.y + r.h / 2}});
}

TEST(SliderReplay, DraggedVolumesPlayBackTheSameAtAnyWindowSize) {
  gametest::GameWorld live;
  eng::ReplayRecorder recorder(*live.engine);
  live.engine->random().seed(seed);
  recorder.begin("Menu", seed, gametest::frame_seconds, "test");
  live.engine->load_scene("Menu");
  live.frame();
  // The gear opens the panel; each press, move and release is its own frame but the first drag,
  // whose two moves come in one frame.
  gametest::pointer_at(*live.engine, live.find("MenuCanvas/SettingsButton"), PointerEvent::Kind::down);
  gametest::pointer_at(*live.engine, live.find("MenuCanvas/SettingsButton"), PointerEvent::Kind::up);
  live.frame();
  ASSERT_TRUE(live.shown(panel + "MusicSlider"));
  at_slider(live, "MusicSlider", 0.3f, PointerEvent::Kind::down);
  live.frame();
  at_slider(live, "MusicSlider", 0.8f, PointerEvent::Kind::move);
  at_slider(live, "MusicSlider", 0.55f, PointerEvent::Kind::move);
  live.frame();
  at_slider(live, "MusicSlider", 1.4f, PointerEvent::Kind::move);  // past the end: the slider's top
  live.frame();
  at_slider(live, "MusicSlider", 0.45f, PointerEvent::Kind::move);
  live.frame();
  at_slider(live, "MusicSlider", 0.45f, PointerEvent::Kind::up);
  at_slider(live, "SoundSlider", 0.2f, PointerEvent::Kind::down);
  live.frame();
  at_slider(live, "SoundSlider", 0.2f, PointerEvent::Kind::up);
  live.frames(3);

  const float music = live.get<eng::Slider>(panel + "MusicSlider").value();
  const float sound = live.get<eng::Slider>(panel + "SoundSlider").value();
  ASSERT_NE(music, 0.f) << "the drag moved the music slider";
  ASSERT_NE(sound, 0.f);
  ASSERT_FLOAT_EQ(live.prefs().get(game::keys::musicVolume), music) << "the panel saved the dragged volume";
  const std::string text = eng::write_replay(recorder.snapshot(0));
  const std::string live_dump = eng::state_dump_text(*live.engine);

  struct Size {
    int w, h;
  };
  for (const Size s : {Size{1280, 720}, Size{720, 1280}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    gametest::GameWorld again;
    again.engine->ui().set_screen_size(s.w, s.h);
    eng::ReplayPlayer player(eng::parse_replay(text, "dragged.vsr"));
    player.start(*again.engine);
    while (!player.done(*again.engine)) {
      player.before_frame(*again.engine);
      again.frame();
    }
    EXPECT_EQ(again.get<eng::Slider>(panel + "MusicSlider").value(), music);
    EXPECT_EQ(again.get<eng::Slider>(panel + "SoundSlider").value(), sound);
    EXPECT_EQ(again.prefs().get(game::keys::musicVolume), music);
    EXPECT_EQ(again.prefs().get(game::keys::soundVolume), sound);
    if (s.w == 1280) {
      EXPECT_EQ(eng::state_dump_text(*again.engine), live_dump) << "the same run, byte for byte";
    }
  }
}

}  // namespace
