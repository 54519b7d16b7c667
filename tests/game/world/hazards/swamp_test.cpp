// The swamp: the hero sinks in it, is freed to move after a moment, gets its weight back when it
// leaves, and ends the run on the floor below; anything else reaching that floor is removed.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.hpp"
#include "game/world/hazards/SwampDie.hpp"
#include "game/world/hazards/SwampScript.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace {

using eng::Constraints;
using hazardtest::HazardWorld;

// The swamp template at the origin (its surface at y = 0) and a stand-in hero body far away.
struct SwampWorld {
  SwampWorld() {
    w.build_stage(false);
    hero = &hazardtest::spawn_probe(w, "Character", "Player", {-400, 100});
    body = hero->get_component<eng::Rigidbody2D>();
    body->set_gravity_scale(80);
    body->set_constraints(Constraints::freeze_y);  // held up in the air until it wades in
    swamp = &w.place("Swamp", {0, 0});
    script = swamp->get_component<game::SwampScript>();
    w.frame();
  }
  void wade_in(eng::GameObject& o) {
    o.set_rotation(25);
    o.set_position({0, -20});
    w.frame();
  }
  void leave(eng::GameObject& o) {
    o.set_position({-400, 100});
    w.frame();
  }

  HazardWorld w;
  eng::GameObject* hero;
  eng::Rigidbody2D* body;
  eng::GameObject* swamp;
  game::SwampScript* script;
};

TEST(Swamp, HeroSinksIsFreedAfterATenthOfASecondAndLeavesRestored) {
  SwampWorld s;
  ASSERT_EQ(s.script->playersRb.get(), s.body) << "the template finds the hero's body";
  s.wade_in(*s.hero);
  EXPECT_TRUE(s.script->Sink);
  EXPECT_EQ(s.body->mass(), s.script->SinkMass);
  EXPECT_EQ(s.body->gravity_scale(), s.script->SinkGravity);
  EXPECT_EQ(s.body->constraints(), Constraints::freeze_y) << "only the vertical freeze";
  EXPECT_EQ(s.hero->rotation(), 0);

  const float held_at = s.hero->position().y;
  const double freed = s.w.run_until([&] { return s.body->constraints() != Constraints::freeze_y; }, 1);
  EXPECT_NEAR(freed, 0.1, 0.03) << "Unfreeze after 0.1 s";
  EXPECT_EQ(s.body->constraints(), Constraints::freeze_rotation) << "then only rotation stays frozen";
  EXPECT_NEAR(s.hero->position().y, held_at, 0.5f) << "held in place until then";
  s.w.run(0.5);
  EXPECT_LT(s.hero->position().y, held_at - 1) << "then it sinks";
  EXPECT_GT(s.hero->position().y, held_at - 20) << "slowly";

  s.leave(*s.hero);
  EXPECT_FALSE(s.script->Sink);
  EXPECT_EQ(s.body->mass(), 1);
  EXPECT_EQ(s.body->gravity_scale(), s.script->OldGravity);
  EXPECT_EQ(s.hero->rotation(), 0);
}

TEST(Swamp, OtherObjectsWadingInOrOutChangeNothing) {
  SwampWorld s;
  eng::GameObject& crate = hazardtest::spawn_probe(s.w, "Crate", "Enemy", {-300, 100});
  s.wade_in(crate);
  s.w.run(0.2);
  s.leave(crate);
  EXPECT_FALSE(s.script->Sink);
  EXPECT_EQ(s.body->mass(), 1);
  EXPECT_EQ(s.body->gravity_scale(), 80);
  EXPECT_EQ(s.body->constraints(), Constraints::freeze_y) << "the hero's body was left alone";
  EXPECT_EQ(s.w.scene().pending_calls(), 0u) << "no Unfreeze was scheduled";
}

TEST(Swamp, DashingInChangesNothingButDashingOutRestoresTheHero) {
  SwampWorld s;
  s.hero->set_tag("Player's Dash");
  s.wade_in(*s.hero);
  EXPECT_FALSE(s.script->Sink) << "a dashing hero skims over";
  EXPECT_EQ(s.body->mass(), 1);
  s.leave(*s.hero);

  s.hero->set_tag("Player");
  s.wade_in(*s.hero);
  ASSERT_TRUE(s.script->Sink);
  s.w.run(0.2);
  s.hero->set_tag("Player's Dash");  // a dash out of the swamp
  s.leave(*s.hero);
  EXPECT_FALSE(s.script->Sink);
  EXPECT_EQ(s.body->mass(), 1) << "not left heavy for the rest of the run";
  EXPECT_EQ(s.body->gravity_scale(), 80);
}

TEST(Swamp, TheRunningHeroSinksToTheFloorAndTheRunEnds) {
  HazardWorld w;
  w.build(0, "", false);
  // Ground up to x = 100, the swamp's pit, ground again from x = 300.
  w.spawn(R"([
    {"name": "Left", "layer": "Ground", "position": [-450, -32], "components": [
      {"type": "BoxCollider2D", "size": [1100, 64]}]},
    {"name": "Right", "layer": "Ground", "position": [1300, -32], "components": [
      {"type": "BoxCollider2D", "size": [2000, 64]}]}
  ])");
  w.place("Swamp", {200, 0});
  w.run(0.1);
  eng::Ref<eng::GameObject> hero(w.hero);
  w.start_running();
  w.run_until([&] { return w.shown("Canvas/GameOver"); }, 6);
  EXPECT_TRUE(w.shown("Canvas/GameOver"));
  EXPECT_FALSE(w.shown("Canvas/Pause"));
  EXPECT_FALSE(w.shown("Canvas/DistanceText"));
  EXPECT_FALSE(w.shown("Canvas/CrystalsText"));
  w.frame();
  EXPECT_FALSE(hero) << "the sunk hero is removed";
  w.run(0.5);  // the camera, the runner and the swamp carry on without it
}

TEST(SwampDie, FindsTheHeroAsGrassHopperElseAsCharacter) {
  for (bool grasshopper : {false, true}) {
    HazardWorld w;
    w.build(0);
    if (grasshopper) w.spawn(R"({"name": "GrassHopper"})");
    auto& floor = w.place("Swamp", {600, 0});
    w.frame();
    auto* die = floor.find_child("SwampFloor")->get_component<game::SwampDie>();
    EXPECT_EQ(die->player.get(), grasshopper ? w.scene().find("GrassHopper") : w.hero);
  }
}

TEST(SwampDie, RemovesOtherObjectsAndEndsTheRunForADashingHero) {
  HazardWorld w;
  w.build(0);
  auto& swamp = w.place("Swamp", {600, 300});
  w.frame();
  eng::Ref<eng::GameObject> crate(&hazardtest::spawn_probe(w, "Crate", "Enemy", {600, 280}, false));
  crate->get_component<eng::Rigidbody2D>()->set_gravity_scale(40);
  w.run(1);
  EXPECT_FALSE(crate) << "whatever sinks to the floor is removed";
  EXPECT_FALSE(w.shown("Canvas/GameOver"));
  EXPECT_TRUE(w.hero->active_in_hierarchy());

  // The hero mid-dash lands on the floor: still the hero, so the run ends with the panel.
  eng::Ref<eng::GameObject> hero(w.hero);
  w.hero->set_tag("Player's Dash");
  w.hero->set_position(swamp.find_child("SwampFloor")->position() + eng::Vec2{0, 40});
  w.run(0.5);
  EXPECT_TRUE(w.shown("Canvas/GameOver"));
  EXPECT_FALSE(hero);
}

}  // namespace
