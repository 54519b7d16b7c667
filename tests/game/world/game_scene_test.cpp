// The run scene as shipped: the hero and its parts, the runner, the camera, the backgrounds and a
// course the hero can run, loaded from content/scenes/Game.json with every class registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/axis_touch_button.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/player/Runner.hpp"
#include "game/player/SpriteAfterImage.hpp"
#include "game/world/CameraFollow.hpp"
#include "game/world/Parallax.hpp"
#include "tests/support/scene_world.hpp"

namespace {

// The fixture loads the shipped Game scene anew for each test and keeps shortcuts into it. The
// pointers e, s, hero and pc own nothing and are good only while world lives and this scene stays
// loaded. world must be declared before e, because e is initialised from world.engine and members
// are initialised in the order of declaration.
class GameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    s = &world.load("Game");
    hero = s->find("Character");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use hero and pc
    // without checking them again.
    ASSERT_NE(hero, nullptr);
    pc = hero->get_component<game::PlatformerCharacter2D>();
    ASSERT_NE(pc, nullptr);
  }
  // Time is turned into whole frames of 0.02 s, rounded to the nearest: run(2.5) gives 125 frames.
  // Without the added 0.5, a product that falls just short of a whole number would lose a frame in
  // the cast.
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 50 + 0.5); i < n; ++i) e->frame(0.02);
  }
  testsupport::SceneWorld world;
  eng::Engine* e = world.engine.get();
  eng::Scene* s = nullptr;
  eng::GameObject* hero = nullptr;
  game::PlatformerCharacter2D* pc = nullptr;
};

TEST_F(GameScene, TheHeroIsBuiltAsTheControllerExpects) {
  EXPECT_EQ(hero->tag(), "Player");
  EXPECT_EQ(hero->layer(), e->physics_settings().layer("Player"));
  for (const char* child : {"GroundCheck", "CeilingCheck", "SlidePorohySpawnPoint", "Magnit"})
    EXPECT_NE(hero->find_child(child), nullptr) << child;
  eng::GameObject* magnet = hero->find_child("Magnit");
  EXPECT_EQ(magnet->tag(), "Magnit");
  EXPECT_EQ(magnet->layer(), e->physics_settings().layer("Magnet"));
  // The magnet is a child that starts switched off, yet find_child above must still return it.
  EXPECT_FALSE(magnet->active_self());
  ASSERT_NE(magnet->get_component<eng::CircleCollider2D>(), nullptr);
  EXPECT_TRUE(magnet->get_component<eng::CircleCollider2D>()->is_trigger());

  const auto* body = hero->get_component<eng::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->body_type(), eng::BodyType::dynamic_body);
  EXPECT_EQ(body->mass(), 1.f);
  EXPECT_EQ(body->gravity_scale(), 80.f);
  EXPECT_EQ(body->constraints(), eng::Constraints::freeze_rotation);

  ASSERT_TRUE(pc->colBase);
  ASSERT_TRUE(pc->colSlide);
  // Standing and sliding use two separate colliders, of which just one is enabled at the start. If
  // both fields named the same collider, the enabled checks below could not both hold.
  EXPECT_NE(pc->colBase.get(), pc->colSlide.get());
  EXPECT_TRUE(pc->colBase->enabled());
  EXPECT_FALSE(pc->colSlide->enabled());
  EXPECT_EQ(pc->colBase->size(), (eng::Vec2{20, 40}));
  EXPECT_LT(pc->colSlide->size().y, 20.f) << "the low collider";
  EXPECT_EQ(&pc->colSlide->object(), hero) << "on the hero itself: whatever it touches meets the hero";

  EXPECT_FALSE(pc->m_AirControl);
  // The mask must equal the Ground layer alone; one more layer in it would fail this check, so
  // other layers do not count as ground for the controller.
  EXPECT_EQ(pc->m_WhatIsGround, e->physics_settings().mask_of({"Ground"}));
  EXPECT_EQ(pc->m_GroundCheck.get(), hero->find_child("GroundCheck"));
  EXPECT_NE(pc->JumpPorohy, nullptr);
  EXPECT_NE(pc->SlidePorohy, nullptr);
  EXPECT_NE(pc->EnergyRegenEffect, nullptr);
  // The list holds pointers to the fields, so each sound reference is tested in place: a field the
  // scene leaves unset fails here.
  for (auto* sound : {&pc->JumpSound, &pc->FallSound, &pc->SlideSound, &pc->DashSound}) EXPECT_TRUE(*sound);
  EXPECT_EQ(pc->JumpSound->object().name(), "JumpSound");
  // The controls are compared by identity with the objects at these canvas paths, so renaming or
  // moving a button in the scene breaks the check.
  EXPECT_EQ(pc->SlideEnabled.get(), s->find_path("Canvas/Down"));
  EXPECT_EQ(pc->SlideDisabled.get(), s->find_path("Canvas/DownDisabled"));
  EXPECT_EQ(pc->DashEnabled.get(), s->find_path("Canvas/Dash"));
  EXPECT_EQ(pc->DashDisabled.get(), s->find_path("Canvas/DashDisabled"));
  ASSERT_TRUE(pc->EnergySlider);
  EXPECT_EQ(&pc->EnergySlider->object(), s->find_path("Canvas/EnergyBar"));
  EXPECT_FALSE(pc->StartRun) << "the start button starts the run";

  auto* trail = hero->get_component<game::SpriteAfterImage>();
  ASSERT_NE(trail, nullptr);
  EXPECT_FALSE(trail->enabled());
  EXPECT_EQ(trail->mainSpriteRenderer.get(), hero->get_component<eng::SpriteRenderer>());
}

TEST_F(GameScene, RunnerCameraAndBackgroundsAreInPlace) {
  eng::GameObject* right = s->find("RightButton");
  ASSERT_NE(right, nullptr);
  auto* button = right->get_component<eng::AxisTouchButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->axisName, "Horizontal");
  EXPECT_EQ(button->axisValue, 1.f);
  EXPECT_NE(s->find_component<game::Runner>(), nullptr);

  eng::GameObject* cam = s->find("Main Camera");
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->tag(), "MainCamera");
  EXPECT_EQ(cam->get_component<eng::Camera>()->half_height, 180.f);
  // The follow moves the camera's rig; the camera shakes inside it.
  ASSERT_NE(cam->get_component_in_parent<game::CameraFollow>(), nullptr);
  EXPECT_EQ(cam->get_component_in_parent<game::CameraFollow>()->target.get(), hero);

  // The loop checks just the layers it finds, so with none at all it would pass; the count after
  // it rules that out.
  int layers = 0;
  for (const auto& o : s->objects())
    if (auto* p = o->get_component<game::Parallax>()) {
      ++layers;
      EXPECT_EQ(p->camera.get(), cam) << o->name();
      EXPECT_GT(p->length, 0.f) << o->name();
    }
  EXPECT_GE(layers, 3);
}

TEST_F(GameScene, StandingStillAtTheStartThenRunningOnceStarted) {
  // The hero stands for a second with the axis already at 1, which shows that StartRun, not the
  // input, holds it back.
  run(1);
  EXPECT_TRUE(pc->m_Grounded);
  EXPECT_NEAR(hero->position().x, 0, 0.01f) << "the axis is pushed but the run has not started";
  EXPECT_EQ(e->virtual_input().axis("Horizontal"), 1.f) << "the runner has pushed the axis already";
  // Each comparison adds 0 or 1, so puffs is the number of objects with that name.
  int puffs = 0;
  for (const auto& o : s->objects()) puffs += o->name() == "JumpPorohy";
  EXPECT_EQ(puffs, 0) << "standing on the ground at the start spawns nothing";
  pc->StartRun = true;
  run(4);
  EXPECT_TRUE(pc->m_Grounded);
  EXPECT_NEAR(hero->get_component<eng::Rigidbody2D>()->velocity().x, 125.f, 1e-3f);
  // Four seconds at 125 units/s make 500 units. The margin of 3 is a little more than one frame of
  // running, which is 2.5 units.
  EXPECT_NEAR(hero->position().x, 500, 3);
}

// The run starts on the opening meadow, whose spawner places the first section of the endless
// course where the opening ends.
TEST_F(GameScene, TheOpeningLeadsIntoTheFirstSection) {
  pc->StartRun = true;
  // Counts the sections in place: objects without a parent whose name begins with Meadow, since
  // rfind with position 0 matches at the start only. Children would count a section more than
  // once, and those awaiting removal are already on their way out.
  auto sections = [&] {
    int n = 0;
    for (const auto& o : s->objects())
      n += o->parent() == nullptr && o->name().rfind("Meadow", 0) == 0 && !o->removal_pending();
    return n;
  };
  EXPECT_EQ(sections(), 0);
  // After 2.5 s the hero is near x = 312, short of 384, so nothing may have been spawned yet.
  run(2.5);
  EXPECT_EQ(sections(), 0) << "the opening's spawner reaches back from x = 1024 to 384";
  // Two more seconds bring the hero to about x = 562, well past 384.
  run(2);
  EXPECT_EQ(sections(), 1) << "the first section, from the first pool, is in place before it comes into view";
  run(3);
  EXPECT_TRUE(pc->m_Grounded);
  EXPECT_NEAR(hero->position().y, 22, 1) << "on the ground level";
  EXPECT_GT(hero->position().x, 840) << "about 7 s of running";
  // At about x = 937 there is still exactly one section: the first has not been removed and a
  // second has not been added.
  EXPECT_EQ(sections(), 1);
}

// A scene that holds as many objects as it may takes no more: the next section is refused, said
// once, and the run goes on without it (the hero runs on the opening's ground, then falls).
TEST_F(GameScene, AFullSceneRefusesTheNextSectionOnceAndRunsOn) {
  std::vector<std::string> reports;
  // Each report is kept, so the size check below proves both that the refusal is reported and that
  // it is not repeated on later frames.
  e->on_report = [&](const std::string& m) { reports.push_back(m); };
  while (s->objects().size() < eng::Scene::max_objects - 5) s->create_object("Filler");
  // The filler objects leave five free places, too few for the section, before the run begins.
  // They are added first so that the spawner meets a full scene when the hero comes into its
  // reach.
  pc->StartRun = true;
  // Six seconds is about 750 units, past the point at 384 where the section would be placed and
  // far enough for the check of 700 below.
  run(6);
  int sections = 0;
  // Unlike the count in the test above, this one includes objects awaiting removal, so a section
  // that was created and then taken back would show up too.
  for (const auto& o : s->objects()) sections += o->parent() == nullptr && o->name().rfind("Meadow", 0) == 0;
  EXPECT_EQ(sections, 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("was not spawned"), std::string::npos) << reports[0];
  EXPECT_GT(hero->position().x, 700) << "still running";
  EXPECT_LE(s->objects().size(), eng::Scene::max_objects);
}

}  // namespace
