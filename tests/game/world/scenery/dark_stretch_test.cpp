// The dark stretch in the run scene: crossing its gate swaps the green sky for the night, the run
// music for the dark stretch's, once; the game-over panel silences the dark music as it does the
// run's.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/services/screen_capture.hpp"
#include "engine/ui/ui.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/run/CanvasButtons.hpp"
#include "tests/support/scene_world.hpp"

namespace {

struct RunScene {
  explicit RunScene(const char* scene = "Game", bool music_muted = false) {
    if (music_muted) e->prefs().set<int>(game::keys::MuteMusic, 1);
    world.load(scene);
    hero = e->scene()->find("Character");
    pc = hero->get_component<game::PlatformerCharacter2D>();
  }
  eng::GameObject* any(const char* path) { return e->scene()->find_path(path); }
  bool shown(const char* name) { return any(name) && any(name)->active_in_hierarchy(); }
  void run(double seconds) { world.frames(static_cast<int>(seconds * 60)); }
  testsupport::SceneWorld world;
  eng::Engine* e = world.engine.get();
  eng::GameObject* hero;
  game::PlatformerCharacter2D* pc;
};

TEST(DarkStretch, TheGateSwapsSkyAndMusicOnce) {
  for (const char* scene : {"Game", "Game1"}) {
    SCOPED_TRACE(scene);
    RunScene r(scene);
    ASSERT_TRUE(r.any("DarkSky/Night"));
    ASSERT_TRUE(r.any("DarkMusic"));
    EXPECT_FALSE(r.shown("DarkSky/Night"));
    EXPECT_FALSE(r.shown("DarkMusic"));
    r.e->scene()->instantiate(r.e->content().template_named("DarkGate"), {r.hero->position().x + 100, 0});
    r.pc->StartRun = true;
    r.e->virtual_input().set_axis("Horizontal", 1);
    r.run(0.2);
    EXPECT_TRUE(r.shown("Sky")) << "not yet";
    EXPECT_TRUE(r.any("DarkGate"));
    r.run(1.5);
    EXPECT_FALSE(r.shown("Sky"));
    EXPECT_TRUE(r.shown("DarkSky/Night"));
    EXPECT_FALSE(r.shown("GameMusic"));
    EXPECT_FALSE(r.any("GameMusic")->get_component<eng::AudioSource>()->is_playing());
    ASSERT_TRUE(r.shown("DarkMusic"));
    auto* dark = r.any("DarkMusic")->get_component<eng::AudioSource>();
    EXPECT_TRUE(dark->is_playing());
    EXPECT_EQ(dark->clip().name, "music_dark");
    EXPECT_TRUE(dark->loop());
    EXPECT_FALSE(r.any("DarkGate")) << "used once";
    // The night sky fades in over the first moments.
    const float alpha = r.any("DarkSky/Night")->get_component<eng::SpriteRenderer>()->color().a;
    EXPECT_GT(alpha, 0.5f);
    r.run(3);
    EXPECT_GT(r.any("DarkSky/Night")->get_component<eng::SpriteRenderer>()->color().a, 0.99f);
  }
}

// A player who muted the music hears no dark music either.
TEST(DarkStretch, MutedMusicStaysMutedInTheDark) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted);
    RunScene r("Game", muted);
    r.e->scene()->instantiate(r.e->content().template_named("DarkGate"), {r.hero->position().x + 60, 0});
    r.pc->StartRun = true;
    r.e->virtual_input().set_axis("Horizontal", 1);
    r.run(1.5);
    ASSERT_TRUE(r.shown("DarkMusic"));
    EXPECT_EQ(r.any("DarkMusic")->get_component<eng::AudioSource>()->is_playing(), !muted);
  }
}

// Past the gate the avalanche ducks the dark music as it ducked the run's: the nearer it comes, the
// quieter the music, and the run's music (switched off) is left alone.
TEST(DarkStretch, TheAvalancheDucksTheDarkMusic) {
  RunScene r("Game");
  r.e->scene()->instantiate(r.e->content().template_named("DarkGate"), {r.hero->position().x + 60, 0});
  r.pc->StartRun = true;
  r.e->virtual_input().set_axis("Horizontal", 1);
  r.run(1.5);
  ASSERT_TRUE(r.shown("DarkMusic"));
  auto* dark = r.any("DarkMusic")->get_component<eng::AudioSource>();
  auto* run_music = r.any("GameMusic")->get_component<eng::AudioSource>();
  const float run_music_volume = run_music->volume();
  eng::GameObject* avalanche = r.any("Avalanche");
  ASSERT_TRUE(avalanche);
  avalanche->set_active(true);
  for (float behind : {1200.f, 600.f}) {
    SCOPED_TRACE(behind);
    avalanche->set_position({r.hero->position().x - behind, r.hero->position().y});
    r.e->frame(1.0 / 60);
    EXPECT_NEAR(dark->volume(), behind / 2000, 0.02f);
  }
  EXPECT_EQ(run_music->volume(), run_music_volume);
}

}  // namespace

// The night darkens the earth under the ground line as a whole, as it does the hills: the course's
// ground blocks and the deeper earth under them alike, down to the foot of an upright window, so
// the strip of earth neither stays lit nor shows a band where the blocks end.
TEST(DarkStretch, TheNightDarkensTheWholeStripOfEarth) {
  const int sw = 720, sh = 1280;
  RunScene r;
  r.world.engine->ui().set_screen_size(sw, sh);
  r.e->prefs().set<int>(game::keys::TutorialIsFinished, 1);
  r.world.load("Game");
  r.hero = r.e->scene()->find("Character");
  r.world.get<game::CanvasButtons>("Canvas").StartRun();
  r.run(1);
  const auto file = std::filesystem::temp_directory_path() / ("voskari_dark_earth_" + std::to_string(::getpid()) + ".png");
  // The mean brightness of two bands of the earth under the ground line: the ground blocks' earth
  // just under the grass, and the deeper earth near the window's foot.
  struct Bands {
    double blocks, deep;
  };
  auto earth = [&]() -> Bands {
    eng::OffscreenScreenCapture capture(*r.e);
    std::string error;
    EXPECT_TRUE(capture.capture_png(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    EXPECT_NE(png, nullptr) << IMG_GetError();
    if (!png) return {0, 0};
    const eng::Camera* cam = eng::Camera::main(*r.e->scene());
    const int ground = static_cast<int>(cam->world_to_screen({cam->center().x, 0}, sw, sh).y);
    auto mean = [&](int y0, int y1) {
      double sum = 0;
      int n = 0;
      for (int y = y0; y < y1; y += 2)
        for (int x = 0; x < sw; x += 2) {
          const Uint8* p = static_cast<Uint8*>(png->pixels) + y * png->pitch + x * 3;
          sum += p[0] + p[1] + p[2];
          ++n;
        }
      return n ? sum / n : 0;
    };
    const Bands b{mean(ground + 16, ground + 100), mean(sh - 120, sh - 4)};
    EXPECT_GT(sh - 120, ground + 200) << "the deep band lies under the ground blocks";
    SDL_FreeSurface(png);
    return b;
  };
  const Bands day = earth();
  r.e->scene()->instantiate(r.e->content().template_named("DarkGate"), {r.hero->position().x + 30, 0});
  r.run(5);  // through the gate, and the night faded in
  ASSERT_TRUE(r.shown("DarkSky/Night"));
  const Bands night = earth();
  std::filesystem::remove(file);
  ASSERT_GT(day.blocks, 0);
  ASSERT_GT(day.deep, 0);
  const double blocks = night.blocks / day.blocks, deep = night.deep / day.deep;
  EXPECT_LT(blocks, 0.75) << "the ground blocks' earth darkens";
  EXPECT_LT(deep, 0.75) << "the deeper earth darkens";
  EXPECT_NEAR(blocks, deep, 0.08) << "both alike: no band where the blocks end";
}
