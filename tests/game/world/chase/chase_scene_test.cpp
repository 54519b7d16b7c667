// The chase in the run scene as shipped: the avalanche waits behind the start until the start
// button, then rolls after the hero; the camera shakes as it nears, the rumble swells over the
// ducked music, and a hero who stops is caught. A revive puts it back out of earshot.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/Damage.hpp"
#include "game/world/CameraFollow.hpp"
#include "game/world/chase/Avalanche.hpp"
#include "game/world/chase/LvlManager.hpp"
#include "tests/support/scene_world.hpp"

namespace {

class ChaseScene : public ::testing::Test {
 protected:
  void SetUp() override {
    s = &world.load("Game");
    hero = s->find("Character");
    ASSERT_NE(hero, nullptr);
    avalanche = s->find_any("Avalanche");
    ASSERT_NE(avalanche, nullptr);
    av = avalanche->get_component<game::Avalanche>();
    ASSERT_NE(av, nullptr);
    cam = s->find_with_tag("MainCamera");
    ASSERT_NE(cam, nullptr);
  }
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) e->frame(1.0 / 60);
  }
  void start_run() {
    auto* buttons = s->find("Canvas")->get_component<game::CanvasButtons>();
    ASSERT_NE(buttons, nullptr);
    buttons->StartRun();
  }
  float gap() const { return hero->position().x - avalanche->position().x; }

  testsupport::SceneWorld world;
  eng::Engine* e = world.engine.get();
  eng::Scene* s = nullptr;
  eng::GameObject* hero = nullptr;
  eng::GameObject* avalanche = nullptr;
  game::Avalanche* av = nullptr;
  eng::GameObject* cam = nullptr;
};

TEST_F(ChaseScene, EverythingIsWiredUp) {
  EXPECT_FALSE(avalanche->active_self()) << "waits for the start button";
  EXPECT_EQ(avalanche->layer(), e->physics_settings().layer("Hazard")) << "the revived hero's window keeps it off";
  EXPECT_EQ(av->target.get(), hero);
  EXPECT_EQ(av->speed, 120.f);
  EXPECT_EQ(av->CameraAvAnim.get(), cam->get_component<eng::Animator>());
  const auto* body = avalanche->get_component<eng::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->body_type(), eng::BodyType::kinematic_body);
  const auto* rumble = avalanche->get_component<eng::AudioSource>();
  ASSERT_NE(rumble, nullptr);
  EXPECT_EQ(rumble->clip().name, "avalanche");
  EXPECT_TRUE(rumble->loop());
  const auto* trigger = avalanche->get_component<eng::BoxCollider2D>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->is_trigger());

  // Drawn in front of the course, about 400 units tall.
  const auto* wall = avalanche->find_child("Wall")->get_component<eng::SpriteRenderer>();
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->sorting_layer.index, e->physics_settings().sorting_layer("Foreground"));
  EXPECT_NEAR(wall->local_size().y * wall->object().lossy_scale().y, 400, 1);
  EXPECT_EQ(avalanche->find_child("Wall")->get_component<eng::Animator>()->controller.name, "avalanche");

  ASSERT_TRUE(av->GameMusic);
  EXPECT_EQ(&av->GameMusic->object(), s->find_path("GameMusic"));
  EXPECT_EQ(av->GameMusic->clip().name, "music_run");
  EXPECT_TRUE(av->GameMusic->loop());
  EXPECT_EQ(av->GameMusic->group(), eng::AudioGroup::music);

  eng::GameObject* manager = s->find_with_tag("LvlManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->name(), "LvlManager");
  EXPECT_EQ(manager->get_component<game::LvlManager>()->LvlsSpawned, 0);
  EXPECT_EQ(manager->get_component<game::LvlManager>()->Avalanche.get(), av);

  EXPECT_EQ(hero->get_component<game::Damage>()->Avalanche.get(), avalanche);
  EXPECT_EQ(s->find("Canvas")->get_component<game::CanvasButtons>()->Avalanche.get(), avalanche);

  // The camera keeps its name and tag; the follow sits on its rig.
  EXPECT_EQ(cam->name(), "Main Camera");
  EXPECT_EQ(s->find("Main Camera"), cam);
  EXPECT_EQ(eng::Camera::main(*s), cam->get_component<eng::Camera>());
  EXPECT_EQ(cam->get_component<eng::Animator>()->controller.name, "camera");
  ASSERT_NE(cam->parent(), nullptr);
  EXPECT_EQ(cam->parent()->get_component<game::CameraFollow>()->target.get(), hero);
}

TEST_F(ChaseScene, TheRunsMusicAndTheAvalancheOnlyOnceTheRunStarts) {
  run(1);
  EXPECT_FALSE(av->GameMusic->is_playing()) << "the menu music plays before the start";
  EXPECT_FLOAT_EQ(av->GameMusic->volume(), 0.75f);
  EXPECT_FALSE(avalanche->get_component<eng::AudioSource>()->is_playing());
  EXPECT_EQ(cam->get_component<eng::Animator>()->current_state(), "still");
  start_run();
  run(0.1);
  EXPECT_TRUE(av->GameMusic->is_playing());
  EXPECT_TRUE(avalanche->active_in_hierarchy());
  // Its own body and rumble are found when it first comes to life.
  EXPECT_EQ(av->rb.get(), avalanche->get_component<eng::Rigidbody2D>());
  ASSERT_EQ(av->Sound.get(), avalanche->get_component<eng::AudioSource>());
  EXPECT_TRUE(av->Sound->is_playing());
}

TEST_F(ChaseScene, ARunnerStaysAheadAndAStoppedHeroIsCaughtThenARevivePushesItBack) {
  start_run();
  run(3);
  // Felt from the start: about 900 behind, the first shake, the rumble over the ducked music.
  EXPECT_NEAR(gap(), 900 + 3 * (125 - 120), 25) << "the hero runs a little faster than the avalanche";
  EXPECT_EQ(cam->get_component<eng::Animator>()->current_state(), "shake1");
  EXPECT_NEAR(av->Sound->volume(), 1 - av->distance / 1500, 1e-4f);
  EXPECT_NEAR(av->GameMusic->volume(), av->distance / 2000, 1e-4f);
  EXPECT_FLOAT_EQ(avalanche->position().y, hero->position().y);

  // The hero stops: the avalanche closes in at 120 units a second and takes all its health.
  auto* health = hero->get_component<game::Damage>();
  hero->get_component<game::PlatformerCharacter2D>()->StartRun = false;
  const float gap_when_stopped = gap();
  double caught = -1;
  for (int i = 0; i < 60 * 12 && caught < 0; ++i) {
    e->frame(1.0 / 60);
    if (health->currenthealth < 1) caught = (i + 1) / 60.0;
  }
  ASSERT_GT(caught, 0) << "caught within 12 s";
  EXPECT_NEAR(caught, (gap_when_stopped - 140) / 120, 1.0) << "at its speed, once its front reaches the hero";
  EXPECT_EQ(hero->layer(), e->physics_settings().layer("ImmunePlayer"));
  run(1);
  EXPECT_EQ(cam->get_component<eng::Animator>()->current_state(), "shake3");

  // A revive pushes it 1700 units back: out of earshot, the music back up.
  health->Revive();
  run(0.1);
  EXPECT_GT(av->distance, 1500);
  EXPECT_EQ(av->Sound->volume(), 0.f);
  EXPECT_FLOAT_EQ(av->GameMusic->volume(), 0.75f);
  EXPECT_EQ(cam->get_component<eng::Animator>()->current_state(), "still");
}

}  // namespace
