// The course's mobs: the drifters that close in on the hero, the stinging swarm and its home,
// the toad that bounces off its pad, the jump triggers, attack poses, the ground check, and the
// keyboard-steered grasshopper. Through the real engine and Box2D.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "game/run/Damage.hpp"
#include "game/world/mobs/ENEMY.hpp"
#include "game/world/mobs/FliesCloud.hpp"
#include "game/world/mobs/GrasshopperENEMY.hpp"
#include "game/world/mobs/MobAttackAnim.hpp"
#include "game/world/mobs/MobGroundChecker.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace {

using hazardtest::HazardWorld;
using hazardtest::spawn_probe;

// The length of one frame in the test world, 0.02 s; expected distances per frame are a speed
// times this.
constexpr float dt = 1.f / 50;

TEST(Drifters, CloseInOnTheHeroAtTheirSpeedAndStopOnIt) {
  HazardWorld w;
  w.build_stage();
  eng::GameObject& hero = spawn_probe(w, "Character", "Player", {0, 100});
  eng::GameObject& firefly = w.place("Firefly", {300, 100});
  // Read from the placed mob, so the expected step follows its tuning: at a speed of 50, two
  // frames would bring it from 300 to 298.
  const float speed = firefly.get_component<game::ENEMY>()->speed;
  w.frame();
  w.frame();
  EXPECT_NEAR(firefly.position().x, 300 - 2 * speed * dt, 0.01f) << "a step each frame";
  // Long enough to cover the 300 units and then keep running, so a mob that overshoots or swings
  // around the hero would be caught off it.
  w.run(10);
  EXPECT_NEAR(eng::distance(firefly.position(), hero.position()), 0, 0.01f) << "on the hero, not past it";
}

TEST(Drifters, TheButterflyWaitsUntilTheHeroComesWithinItsDistance) {
  struct Case {
    float gap;
    bool moves;
  };
  // The gaps sit one unit either side of the limit: 300 still counts as near, 301 does not. Only a
  // move to the left, toward the hero at x = 0, passes as moving.
  for (const Case& c : {Case{299, true}, Case{300, true}, Case{301, false}}) {
    SCOPED_TRACE(c.gap);
    HazardWorld w;
    w.build_stage();
    spawn_probe(w, "Character", "Player", {0, 100});
    eng::GameObject& b = w.place("Butterfly", {c.gap, 100});
    w.run(0.1);
    EXPECT_EQ(b.position().x < c.gap, c.moves);
  }
}

// The swarm chases the hero exactly within `distance` and otherwise heads home.
TEST(StingingSwarm, ChasesWithinItsDistanceAndGoesHomeBeyondIt) {
  struct Case {
    float gap;
    bool chases;
  };
  // Here too the limit itself is within reach: at 45 the swarm chases, at 46 it turns for home.
  for (const Case& c : {Case{44, true}, Case{45, true}, Case{46, false}}) {
    SCOPED_TRACE(c.gap);
    HazardWorld w;
    w.build_stage();
    eng::GameObject& root = w.place("StingingSwarm", {0, 300});
    eng::GameObject& swarm = w.find("StingingSwarm/Swarm");
    auto& fc = *swarm.get_component<game::FliesCloud>();
    // The hero to the swarm's right; its home far to the left.
    w.find("StingingSwarm/Home").set_position({-500, 300});
    // A kinematic body is not pulled by gravity, so the gap under test stays as set.
    spawn_probe(w, "Character", "Player", {c.gap, 300}, false)
        .get_component<eng::Rigidbody2D>()
        ->set_body_type(eng::BodyType::kinematic_body);
    w.frame();
    // The swarm may already have moved in the first frame; putting it back at x = 0 makes the next
    // frame one clean step from the exact gap.
    swarm.set_position({0, 300});
    w.frame();
    // The hero is to the right and the home to the left, so the sign tells which one it heads for.
    // The two ways have their own speeds: `speed` for the chase, `speedtofly` for the way home.
    if (c.chases)
      EXPECT_NEAR(swarm.position().x, fc.speed / 50, 0.01f);
    else
      EXPECT_NEAR(swarm.position().x, -fc.speedtofly / 50, 0.01f);
    (void)root;
  }
}

TEST(StingingSwarm, StingsEveryNewTouchForTen) {
  HazardWorld w;
  w.build_stage();
  w.place("StingingSwarm", {0, 300});
  eng::GameObject& hero = spawn_probe(w, "Character", "Player", {400, 300});
  auto& health = *hero.get_component<game::Damage>();
  health.maxhealth = 100;
  health.currenthealth = 100;
  w.frame();
  // Each stay lasts 0.1 s, or five frames, yet costs ten only once: 100 to 90, then 80 after
  // leaving and coming back. A sting per frame would take 50 in the first stay.
  for (float expected : {90.f, 80.f}) {
    hero.set_position({10, 300});
    w.run(0.1);
    EXPECT_FLOAT_EQ(health.currenthealth, expected);
    hero.set_position({400, 300});
    w.run(0.1);
  }
}

TEST(Fly, OnceSetFreeItSinksSlowly) {
  HazardWorld w;
  w.build_stage();
  eng::GameObject& fly = w.spawn(R"({"name": "Fly", "position": [0, 200], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0}, {"type": "CircleCollider2D", "radius": 2, "is_trigger": true},
      {"type": "Fly"}]})");
  // With a gravity scale of 0 nothing pulls it down, so any sinking later comes from FlyActivator,
  // which raises the scale to 0.1.
  w.run(0.5);
  EXPECT_NEAR(fly.position().y, 200, 0.01f) << "resting";
  fly.get_component<game::Fly>()->FlyActivator();
  EXPECT_FLOAT_EQ(fly.get_component<eng::Rigidbody2D>()->gravity_scale(), 0.1f);
  w.run(1);
  EXPECT_LT(fly.position().y, 200);
  EXPECT_GT(fly.position().y, 190) << "slowly";
}

TEST(HoppingToad, BouncesOffItsPadAgainAndAgain) {
  HazardWorld w;
  w.build_stage();
  w.place("HoppingToad", {0, 100});
  eng::GameObject& toad = w.find("HoppingToad/Toad");
  auto* body = toad.get_component<eng::Rigidbody2D>();
  int bounces = 0;
  float peak = 0;
  float last_vy = 0;
  // The condition returns false throughout, so the run lasts its full 4 s and serves to sample the
  // toad as it goes.
  w.run_until(
      [&] {
        const float vy = body->velocity().y;
        // Counts a bounce only on the change from falling or resting to fast rising, so the later
        // samples of the same rise are not counted again. The expected launch speed is 1522 * 12.5
        // / 66.5, about 286, well over the 200 threshold; fall speed left in place before the
        // impulse would lower it beyond the tolerance of 5.
        if (vy > 200 && last_vy <= 0) {
          ++bounces;
          EXPECT_NEAR(vy, 1522.f * 12.5f / 66.5f, 5) << "velocity zeroed, then the impulse";
        }
        last_vy = vy;
        peak = std::max(peak, toad.position().y - 100);
        return false;
      },
      4);
  EXPECT_GE(bounces, 2);
  EXPECT_GT(peak, 70) << "high enough to run under";
  EXPECT_LT(peak, 140);
}

// A jump trigger shoves its mob up once when an object of its tag comes in, and plays the sound.
TEST(JumpTriggers, ShoveTheirMobForTheirTagOnly) {
  struct Case {
    const char* cls;
    const char* tag;
    bool shoves;
  };
  // The two classes answer to opposite tags, so each is tried with its own tag and with the
  // other's.
  for (const Case& c :
       {Case{"JumpTriggerForEnemyOnPlayer", "Player", true}, Case{"JumpTriggerForEnemyOnPlayer", "Untagged", false},
        Case{"JumpTriggerForEnemy", "Untagged", true}, Case{"JumpTriggerForEnemy", "Player", false}}) {
    SCOPED_TRACE(std::string(c.cls) + " / " + c.tag);
    HazardWorld w;
    w.build_stage();
    // It does not play on its own, so a playing source at the end can only mean the trigger fired.
    w.spawn(
        R"({"name": "JumpSound", "components": [{"type": "AudioSource", "clip": "jump", "play_on_awake": false}]})");
    // The mob has no gravity, so its vertical speed comes from the shove alone. The trigger spans
    // x = -70 to -30, clear of the mob's own box at -5 to 5, so the probe can enter it without
    // standing on the mob.
    eng::GameObject& mob = w.spawn(std::string(R"({"name": "Mob", "position": [0, 300], "components": [
        {"type": "Rigidbody2D", "gravity_scale": 0}, {"type": "BoxCollider2D", "size": [10, 10]}],
        "children": [{"name": "Reach", "layer": "Trigger", "position": [-50, 0], "components": [
          {"type": "BoxCollider2D", "size": [40, 40], "is_trigger": true},
          {"type": ")") + c.cls + R"(", "rb": "Mob"}]}]})");
    eng::GameObject& other = spawn_probe(w, "Other", c.tag, {-400, 300}, false);
    w.frame();
    other.set_position({-50, 300});
    w.frame();
    w.frame();
    // The force of 4375 over a 0.02 s step gives 87.5 for a mass of 1. Applied in two steps it
    // would give 175, so this also checks that the shove comes once.
    const float vy = mob.get_component<eng::Rigidbody2D>()->velocity().y;
    if (c.shoves)
      EXPECT_NEAR(vy, 4375.f * 0.02f, 0.5f) << "the force, over one physics step";
    else
      EXPECT_EQ(vy, 0);
    EXPECT_EQ(w.find("JumpSound").get_component<eng::AudioSource>()->is_playing(), c.shoves);
  }
}

TEST(MobAttack, StrikesWhileItsTagIsInReach) {
  struct Case {
    const char* cls;
    const char* tag;
    bool strikes;
  };
  // One class strikes the player and the other strikes enemies; each is also shown the other's
  // tag, which must leave the pose off.
  for (const Case& c :
       {Case{"MobAttackAnim", "Player", true}, Case{"MobAttackAnim", "Enemy", false},
        Case{"MobAttackWhenControlled", "Enemy", true}, Case{"MobAttackWhenControlled", "Player", false}}) {
    SCOPED_TRACE(std::string(c.cls) + " / " + c.tag);
    HazardWorld w;
    w.build_stage();
    eng::GameObject& mob = w.spawn(std::string(R"({"name": "Mob", "position": [0, 300], "components": [
        {"type": "Animator", "controller": "mob_cricket"}, {"type": "BoxCollider2D", "size": [60, 60],
         "is_trigger": true}, {"type": ")") +
                                   c.cls + R"(", "anim": "Mob"}]})");
    eng::GameObject& other = spawn_probe(w, "Other", c.tag, {-400, 300}, false);
    auto* anim = mob.get_component<eng::Animator>();
    w.frame();
    // The mob's trigger reaches 30 units to either side, so x = 10 is inside it and -400 is far
    // outside. Leaving has to clear the flag again, not just entering set it.
    other.set_position({10, 300});
    w.run(0.1);
    EXPECT_EQ(anim->get_bool("Attacking"), c.strikes);
    other.set_position({-400, 300});
    w.run(0.1);
    EXPECT_FALSE(anim->get_bool("Attacking"));
  }
}

TEST(MobGroundChecker, TellsGroundUnderItsFeetWithOrWithoutAnAnimator) {
  // The animator is optional for the checker: without one, m_Grounded must still be kept up to
  // date.
  for (bool animator : {true, false}) {
    SCOPED_TRACE(animator);
    HazardWorld w;
    w.build_stage();
    // The box ends 10 below the mob's centre and GroundCheck sits at 11, just under its feet. The
    // mob's own layer, Enemy, is among the ground layers on purpose, so the checker has to leave
    // out its own collider.
    eng::GameObject& mob = w.spawn(std::string(R"({"name": "Mob", "layer": "Enemy", "position": [0, 10],
        "components": [{"type": "Rigidbody2D", "gravity_scale": 40, "constraints": ["freeze_rotation"]},
        {"type": "BoxCollider2D", "size": [20, 20]},)") +
                                   (animator ? R"({"type": "Animator", "controller": "mob_cricket"},)" : "") +
                                   R"({"type": "MobGroundChecker", "m_WhatIsGround": ["Ground", "Enemy"]}],
        "children": [{"name": "GroundCheck", "position": [0, -11]}]})");
    auto& gc = *mob.get_component<game::MobGroundChecker>();
    w.run(0.3);
    EXPECT_TRUE(gc.m_Grounded) << "its own collider, on a layer it looks at, does not count: the ground does";
    if (animator) {
      EXPECT_TRUE(mob.get_component<eng::Animator>()->get_bool("Ground"));
    }
    // Lifted clear of the floor, with gravity and speed removed so that it hangs there while the
    // checker updates.
    mob.set_position({0, 300});
    mob.get_component<eng::Rigidbody2D>()->set_gravity_scale(0);
    mob.get_component<eng::Rigidbody2D>()->set_velocity({0, 0});
    w.run(0.1);
    EXPECT_FALSE(gc.m_Grounded) << "its own collider is all there is up here";
    if (animator) {
      EXPECT_FALSE(mob.get_component<eng::Animator>()->get_bool("Ground"));
    }
  }
}

TEST(GrasshopperENEMY, FollowsTheKeyboardAndStandsStillWithoutIt) {
  HazardWorld w;
  w.build_stage();
  eng::GameObject& hopper = w.spawn(R"({"name": "Hopper", "position": [0, 200], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0}, {"type": "BoxCollider2D", "size": [20, 20]},
      {"type": "GrasshopperENEMY", "rb": "Hopper"}]})");
  auto* body = hopper.get_component<eng::Rigidbody2D>();
  w.run(0.5);
  EXPECT_NEAR(hopper.position().y, 200, 0.05f) << "held still";
  // Key events are fed to the engine's input, the way the mob is steered; the key counts as held
  // until the matching false event.
  w.engine->input().key_event(eng::Key::right, true);
  w.run(0.2);
  EXPECT_NEAR(body->velocity().x, 125, 0.01f);
  EXPECT_NEAR(body->velocity().y, 0, 0.01f);
  w.engine->input().key_event(eng::Key::right, false);
  w.run(0.1);
  // With no gravity and nothing to rub against, it stops only because the mob sets its speed back
  // to zero once the key is up.
  EXPECT_NEAR(body->velocity().x, 0, 0.01f);
  // Taken after the sideways run, so the lift is measured from where the mob is now. One press is
  // worth 260 * 0.02 = 5.2 units; a lift repeated while the key is held would show 10.4 after the
  // second frame.
  const float y = hopper.position().y;
  w.engine->input().key_event(eng::Key::space, true);
  w.frame();
  EXPECT_NEAR(hopper.position().y, y + 260 * dt, 0.01f) << "lifted once, the frame space went down";
  w.frame();
  EXPECT_NEAR(hopper.position().y, y + 260 * dt, 0.01f) << "held, it lifts no more";
  w.engine->input().key_event(eng::Key::space, false);
}

}  // namespace
