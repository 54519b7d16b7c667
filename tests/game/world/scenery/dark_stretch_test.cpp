// The dark stretch in the run scene: crossing its gate swaps the green sky for the night, the run
// music for the dark stretch's, once; the game-over panel silences the dark music as it does the
// run's.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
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
