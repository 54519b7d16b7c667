// The course's platform gadgets acting on the run's hero, through the real engine and Box2D: the
// spring's throw, the slowing zone, one-way and pass-through platforms, the moving platform and
// the rider it carries, falling pieces that settle, and the stairs that pause the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/world/mobs/MoovingPlatform.hpp"
#include "game/world/mobs/ObstacleChecker.hpp"
#include "game/world/mobs/PlatformScript.hpp"
#include "game/world/mobs/Slower.hpp"
#include "game/world/mobs/SpringScript.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace {

using hazardtest::HazardWorld;

// The highest the hero's centre gets over the next `seconds`.
float peak_over(HazardWorld& w, double seconds) {
  float peak = w.hero->position().y;
  w.run_until(
      [&] {
        peak = std::max(peak, w.hero->position().y);
        return false;
      },
      seconds);
  return peak;
}

TEST(Spring, ThrowsTheLivingHeroUpAndLeavesTheDeadOneLying) {
  struct Case {
    const char* name;
    bool dead;
    bool thrown;
  };
  for (const Case& c : {Case{"alive", false, true}, Case{"dead", true, false}}) {
    SCOPED_TRACE(c.name);
    HazardWorld w;
    w.build(0);
    eng::GameObject& spring = w.place("Spring", {200, 0});
    w.pc->SlideAir = true;
    w.body->set_gravity_scale(250);  // a dive under way
    w.pc->Dead = c.dead;
    w.hero->set_position({200, 40});  // drops onto the spring's pad
    const float peak = peak_over(w, 1.2);
    if (c.thrown) {
      // A jump lifts the centre about 55; the spring's 450 throws it more than twice that.
      EXPECT_GT(peak - 22, 110);
      EXPECT_LT(peak - 22, 160);
      EXPECT_FALSE(w.pc->SlideAir);
      EXPECT_EQ(w.body->gravity_scale(), 80) << "back to the normal pull";
      EXPECT_TRUE(spring.get_component<eng::Animator>()->current_state() == "launch" ||
                  spring.get_component<eng::Animator>()->current_state() == "rest");
    } else {
      EXPECT_LT(peak, 45) << "a dead hero is not thrown";
    }
  }
}

// Jumping onto a spring throws the hero on, not straight up: stopped dead in the air it would fall
// back onto the spring and be thrown again and again.
TEST(Spring, AHeroJumpingOntoItIsThrownOnwardNotTrapped) {
  HazardWorld w;
  w.build(0);
  w.place("Spring", {150, 0});
  w.start_running();
  ASSERT_GT(w.run_until([&] { return w.hero->position().x >= 70; }, 3), 0);
  w.pc->Jump();  // comes down on the spring
  ASSERT_GT(w.run_until([&] { return w.hero->position().y > 110; }, 2), 0) << "thrown";
  w.run(2);
  EXPECT_GT(w.hero->position().x, 300) << "carried on past the spring";
  EXPECT_TRUE(w.pc->m_Grounded);
}

TEST(Spring, SoundsUnlessTheSoundsAreMuted) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted);
    HazardWorld w;
    if (muted) w.prefs().set<int>(game::keys::MuteSound, 1);
    w.build(0);
    eng::GameObject& spring = w.place("Spring", {200, 0});
    w.hero->set_position({200, 40});
    w.run(0.2);
    ASSERT_GT(w.hero->position().y, 50) << "thrown";
    EXPECT_EQ(spring.get_component<eng::AudioSource>()->is_playing(), !muted);
  }
}

TEST(Spring, TheRunCarriesOnThroughTheThrow) {
  HazardWorld w;
  w.build(0);
  w.place("Spring", {150, 0});
  w.start_running();
  // Thrown at x ≈ 150, the hero comes down well past it, still running.
  ASSERT_GT(w.run_until([&] { return w.hero->position().y > 100; }, 3), 0);
  w.run_until([&] { return w.pc->m_Grounded && w.hero->position().y < 30; }, 3);
  EXPECT_GT(w.hero->position().x, 240);
  w.run(0.3);
  EXPECT_NEAR(w.body->velocity().x, 125, 1);
}

// The slowing zone: the hero runs at 70 through it, its animation at half speed; leaving restores
// 125 whatever the speed was, and the zone is used up.
TEST(SlowingZone, SlowsTheHeroOnceAndAlwaysRestoresTheRunSpeed) {
  for (float before : {125.f, 200.f}) {
    SCOPED_TRACE(before);
    HazardWorld w;
    w.build(0);
    w.place("SlowZone", {300, 0});
    w.start_running();
    w.pc->SettedSpeed = before;
    ASSERT_GT(w.run_until([&] { return w.hero->position().x > 290; }, 5), 0);
    w.run(0.1);
    EXPECT_EQ(w.pc->SettedSpeed, 70);
    EXPECT_NEAR(w.body->velocity().x, 70, 1);
    EXPECT_EQ(w.hero->get_component<eng::Animator>()->speed, 0.5f);
    ASSERT_GT(w.run_until([&] { return w.hero->position().x > 400; }, 5), 0);
    EXPECT_EQ(w.pc->SettedSpeed, 125);
    EXPECT_EQ(w.hero->get_component<eng::Animator>()->speed, 1);
    w.run(0.1);
    EXPECT_NEAR(w.body->velocity().x, 125, 1);
    EXPECT_FALSE(w.scene().find_any("SlowZone")) << "the zone works once";
  }
}

TEST(SlowingZone, ASlideInsideIsNoWayOut) {
  HazardWorld w;
  w.build(0);
  w.place("SlowZone", {300, 0});
  w.start_running();
  ASSERT_GT(w.run_until([&] { return w.hero->position().x > 260; }, 5), 0);
  w.pc->Slide();  // swaps the standing capsule for the sliding one inside the zone
  w.run(0.2);
  EXPECT_EQ(w.pc->SettedSpeed, 70);
  EXPECT_TRUE(w.scene().find("SlowZone"));
}

// One-way plank whose top is at y = 51, above a hero standing on the ground (its top at 42).
struct PlankWorld {
  explicit PlankWorld(const char* plank = "OneWayPlatform") {
    w.build(0);
    platform = &w.place(plank, {0, 46});
    solid = platform->get_component<eng::BoxCollider2D>();
    w.run(0.1);
  }
  bool standing_on_top() { return w.pc->m_Grounded && std::abs(w.hero->position().y - (51 + 22)) < 2; }
  HazardWorld w;
  eng::GameObject* platform;
  eng::BoxCollider2D* solid;
};

TEST(OneWayPlatform, TheHeroJumpsUpThroughItAndStandsOnIt) {
  PlankWorld p;
  EXPECT_FALSE(p.solid->enabled()) << "the hero below is inside its underside";
  p.w.pc->Jump();
  p.w.run(1.5);
  EXPECT_TRUE(p.standing_on_top()) << "y = " << p.w.hero->position().y;
  EXPECT_TRUE(p.solid->enabled());
}

TEST(OneWayPlatform, TheHeroDroppedOnItFromAboveStands) {
  PlankWorld p;
  p.w.hero->set_position({0, 160});
  p.w.body->set_velocity({0, 0});
  p.w.run(1.5);
  EXPECT_TRUE(p.standing_on_top()) << "y = " << p.w.hero->position().y;
}

// The pass-through plank closes 0.2 s after the hero leaves its underside: low enough that the
// hero is still above it by then, a running jump lands on it.
TEST(OneWayPlatform, ARunningJumpGoesUpThroughThePassThroughPlankAndLandsOnIt) {
  HazardWorld w;
  w.build(-200);
  eng::GameObject& plank = w.place("PassThroughPlatform", {0, 30});
  w.start_running();
  ASSERT_GT(w.run_until([&] { return w.hero->position().x >= -70; }, 3), 0);
  w.pc->Jump();
  EXPECT_GT(w.run_until([&] { return !plank.get_component<eng::BoxCollider2D>()->enabled(); }, 0.3), 0)
      << "opened on the way up";
  w.run_until([&] { return w.hero->position().x > 20; }, 2);
  EXPECT_TRUE(plank.get_component<eng::BoxCollider2D>()->enabled());
  EXPECT_TRUE(w.pc->m_Grounded);
  EXPECT_NEAR(w.hero->position().y, 35 + 22, 2) << "on the plank";
}

// PassThrought opens both colliders for the hero and closes them 0.2 s after any contact ends, even
// an enemy's while the hero is still inside; PassThroughtForEnemies opens for enemies only.
TEST(PassThroughPlatforms, OpenForTheirTagAndCloseAfterAnyContactEnds) {
  HazardWorld w;
  w.build_stage();
  eng::GameObject& both = w.place("PassThroughPlatform", {0, 200});
  eng::GameObject& enemies = w.place("EnemyPassPlatform", {400, 200});
  auto* col = both.get_component<eng::BoxCollider2D>();
  auto* col_enemy = w.find("PassThroughPlatform/EnemyFloor").get_component<eng::BoxCollider2D>();
  auto* enemy_col = enemies.get_component<eng::BoxCollider2D>();
  eng::GameObject& hero = hazardtest::spawn_probe(w, "Hero", "Player", {-300, 400});
  eng::GameObject& foe = hazardtest::spawn_probe(w, "Foe", "Enemy", {-300, 450});

  hero.set_position({0, 180});
  w.frame();
  EXPECT_FALSE(col->enabled());
  EXPECT_FALSE(col_enemy->enabled());
  foe.set_position({10, 175});
  w.frame();
  foe.set_position({-300, 450});  // the enemy leaves; the hero stays inside
  w.frame();
  EXPECT_FALSE(col->enabled());
  w.run(0.24);
  EXPECT_TRUE(col->enabled()) << "re-closed 0.2 s after the enemy left";
  EXPECT_TRUE(col_enemy->enabled());

  hero.set_position({400, 180});
  w.run(0.1);
  EXPECT_TRUE(enemy_col->enabled()) << "the enemies' plank does not open for the hero";
  foe.set_position({410, 175});
  w.frame();
  EXPECT_FALSE(enemy_col->enabled());
  foe.set_position({-300, 450});
  w.run(0.1);
  EXPECT_FALSE(enemy_col->enabled()) << "not yet";
  w.run(0.2);
  EXPECT_TRUE(enemy_col->enabled());
}

TEST(MovingPlatform, TurnsAtItsEndsAndStartsTowardItsStretch) {
  struct Case {
    float x;
    bool right;
  };
  for (const Case& c : {Case{50, true}, Case{98, true}, Case{150, false}}) {
    SCOPED_TRACE(c.x);
    HazardWorld w;
    w.build_stage();
    eng::GameObject& p = w.spawn(R"({"name": "Raft", "position": [)" + std::to_string(c.x) +
                                 R"(, 200], "components": [{"type": "MoovingPlatform", "Start": 86, "End": 110,
                                    "moveSpeed": 5}]})");
    w.run(0.5);
    EXPECT_NEAR(p.position().x, c.x + (c.right ? 2.5f : -2.5f), 0.05f);
    EXPECT_EQ(p.get_component<game::MoovingPlatform>()->moveRight, c.right);
  }
  // Between its ends it shuttles 86 … 110 at 5 units a second: 10 s covers the stretch twice.
  HazardWorld w;
  w.build_stage();
  eng::GameObject& p = w.spawn(R"({"name": "Raft", "position": [98, 200], "components": [
      {"type": "MoovingPlatform", "Start": 86, "End": 110, "moveSpeed": 5}]})");
  float lo = 98, hi = 98;
  w.run_until(
      [&] {
        lo = std::min(lo, p.position().x);
        hi = std::max(hi, p.position().x);
        return false;
      },
      12);
  EXPECT_NEAR(lo, 86, 0.2f);
  EXPECT_NEAR(hi, 110, 0.2f);
}

TEST(MovingPlatform, KeepsToItsStretchOfTheSectionThatHoldsIt) {
  HazardWorld w;
  w.build_stage();
  w.spawn(R"({"name": "Section", "position": [5000, 0], "children": [
      {"name": "Raft", "position": [100, 60], "components": [
        {"type": "MoovingPlatform", "Start": 80, "End": 160, "moveSpeed": 40}]}]})");
  eng::GameObject& raft = w.find("Section/Raft");
  float lo = 1e9f, hi = -1e9f;
  w.run_until(
      [&] {
        lo = std::min(lo, raft.position().x);
        hi = std::max(hi, raft.position().x);
        return false;
      },
      6);
  EXPECT_NEAR(lo, 5080, 1.5f);
  EXPECT_NEAR(hi, 5160, 1.5f);
}

TEST(MovingPlatform, CarriesTheHeroStandingOnIt) {
  HazardWorld w;
  w.build(0);
  eng::GameObject& raft = w.place("MovingPlatform", {0, 120});
  auto& mp = *raft.get_component<game::MoovingPlatform>();
  mp.Start = -1000;
  mp.End = 1000;
  mp.moveSpeed = 40;
  w.hero->set_position({0, 150});
  w.run(0.8);  // lands on the raft; the run has not started, so the hero stands still on it
  ASSERT_NEAR(w.hero->position().y, 120 + 6 + 22, 2) << "standing on the raft";
  const float hero_from = w.hero->position().x, raft_from = raft.position().x;
  w.run(1);
  EXPECT_NEAR(raft.position().x - raft_from, 40, 1);
  EXPECT_NEAR(w.hero->position().x - hero_from, 40, 2) << "carried along";
  EXPECT_NEAR(w.hero->position().y, 148, 2);

  // Off the raft it is carried no more.
  w.hero->set_position({-300, 30});
  w.run(0.5);
  const float left_at = w.hero->position().x;
  w.run(0.5);
  EXPECT_NEAR(w.hero->position().x, left_at, 0.5f);
}

// A falling piece settles a second after it lands on something untagged and stays put; landing on
// the hero does not settle it.
TEST(FallingPiece, SettlesWhereItLandsOnUntaggedGround) {
  struct Case {
    const char* floor_tag;
    bool settles;
  };
  for (const Case& c : {Case{"Untagged", true}, Case{"Player", false}}) {
    SCOPED_TRACE(c.floor_tag);
    HazardWorld w;
    w.build_stage(false);
    w.spawn(std::string(R"({"name": "Floor", "layer": "Ground", "tag": ")") + c.floor_tag +
            R"(", "position": [0, -32], "components": [{"type": "BoxCollider2D", "size": [400, 64]}]})");
    eng::GameObject& rock = w.place("FallingRock", {0, 150});
    auto* body = rock.get_component<eng::Rigidbody2D>();
    const double landed = w.run_until([&] { return rock.position().y < 14; }, 3);
    ASSERT_GT(landed, 0);
    w.run(0.7);
    EXPECT_EQ(body->body_type(), eng::BodyType::dynamic_body) << "not before a second";
    w.run(0.5);
    EXPECT_EQ(body->body_type() == eng::BodyType::static_body, c.settles);
    const eng::Vec2 at = rock.position();
    w.run(1);
    EXPECT_NEAR(rock.position().y, at.y, 0.5f);
    EXPECT_NEAR(rock.position().y, 13, 1) << "resting on the floor";
  }
}

// A settled rock is a hazard to jump, not a wall: a hero that runs into it is hurt and never held
// at its face (the hero has no control in the air, so a wall it meets on the ground would hold it).
TEST(FallingPiece, ARockInTheWayHurtsAndNeverHoldsTheHero) {
  HazardWorld w;
  w.build(0);
  eng::GameObject& rock = w.place("FallingRock", {200, 60});
  w.run(2);
  ASSERT_EQ(rock.get_component<eng::Rigidbody2D>()->body_type(), eng::BodyType::static_body);
  w.health->maxhealth = 100;
  w.health->currenthealth = 100;
  w.start_running();
  w.run(2.5);
  EXPECT_LT(w.health->currenthealth, 100) << "hurt by the rock";
  EXPECT_GT(w.hero->position().x, 300) << "not held at the rock";
}

TEST(Stairs, PauseTheRunWhileTheHeroIsOnThem) {
  HazardWorld w;
  w.build(0);
  // The checker sits on the hero, as in the run scenes.
  w.hero->add_component<game::ObstacleChecker>().PlatformerCharacter2D = w.pc;
  w.start_running();
  w.spawn(R"({"name": "Landing", "tag": "Stair", "layer": "Trigger", "position": [200, 20], "components": [
      {"type": "BoxCollider2D", "size": [40, 40], "is_trigger": true}]})");
  ASSERT_GT(w.run_until([&] { return !w.pc->StartRun; }, 3), 0);
  w.run(0.3);
  EXPECT_NEAR(w.body->velocity().x, 0, 0.5f) << "the auto-run stops";
  w.hero->set_position({400, 22});  // off the stairs
  w.run(0.1);
  EXPECT_TRUE(w.pc->StartRun);
  w.run(0.2);
  EXPECT_NEAR(w.body->velocity().x, 125, 1);
}

}  // namespace
