// Chasers in the run: the chase range, the shield cycle, contact damage whichever way the hero
// meets them (running into one, caught from behind, sliding, protected), a killed enemy that
// hurts no one, and enemies left without a hero.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/combat/EnemyWeapon.hpp"
#include "game/combat/Enemylvl2.hpp"
#include "game/combat/Enemylvl3.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/combat/combat_world.hpp"

namespace {

using combattest::CombatWorld;

TEST(EnemyChase, TheHeroIsChasedOnlyWithinRange) {
  struct Case {
    float gap;  // from the enemy to the standing hero
    bool chased;
  };
  // The range is 375 units (30 of the enemies' metres).
  for (const Case& c : {Case{374, true}, Case{376, false}, Case{100, true}}) {
    CombatWorld w;
    w.build(0);
    eng::GameObject& e =
        w.enemy("Enemy1", "Foe", {w.hero->position().x + c.gap, w.hero->position().y}, R"(, "speed": 37.5)");
    const float x0 = e.position().x;
    w.run(0.5);
    EXPECT_LT(e.local_scale().x, 0) << c.gap << ": it faces the hero on its left, chasing or waiting";
    if (c.chased)
      EXPECT_NEAR(x0 - e.position().x, 37.5f * 0.5f, 1.f) << c.gap << ": 37.5 units/s toward the hero";
    else
      EXPECT_FLOAT_EQ(e.position().x, x0) << c.gap << ": out of range";
  }
}

TEST(EnemyShield, RisesOneSecondAfterTheHeroComesNearAndDropsWhenItLeaves) {
  CombatWorld w;
  w.build_stage();
  eng::GameObject& hero = hazardtest::spawn_probe(w, "Character", "Player", {0, 100});
  eng::GameObject& e = w.enemy("Enemylvl2", "Foe", {200, 100}, R"(, "target": "Character")");
  auto* foe = e.get_component<game::Enemylvl2>();
  eng::GameObject& shield = w.find("Foe/Shield");
  w.run(0.2);
  EXPECT_EQ(foe->stop, 0) << "idle while the hero is far";

  hero.set_position({190, 100});  // within 25 units
  w.frame();
  EXPECT_EQ(foe->stop, 1) << "pending";
  EXPECT_EQ(foe->shieldactive, 0);
  w.run(0.9);
  EXPECT_FALSE(shield.active_self()) << "not before the second is over";
  w.run(0.2);
  EXPECT_EQ(foe->shieldactive, 1);
  EXPECT_TRUE(shield.active_self()) << "up";

  hero.set_position({0, 100});
  w.frame();
  EXPECT_EQ(foe->shieldactive, 0);
  EXPECT_EQ(foe->stop, 0);
  EXPECT_FALSE(shield.active_self()) << "dropped as soon as the hero is away";

  // A hero who leaves before the second is over: the pending raise still lands, and the shield
  // drops again on the next frame.
  hero.set_position({190, 100});
  w.frame();
  hero.set_position({0, 100});
  w.run(1.2);
  EXPECT_EQ(foe->shieldactive, 0);
  EXPECT_FALSE(shield.active_self());
}

// A chaser hurts on every new collision with the hero, from whichever side and through whichever
// of the hero's colliders touches it; the hero on the protected layer is not touched at all.
TEST(ContactDamage, TheFirstTouchHurtsWhicheverWayTheyMeet) {
  struct Case {
    const char* what;
    float enemy_x;  // relative to the hero
    bool slide;     // the hero slides into it
    bool immune;    // the hero is on the protected layer
    bool hurt;
  };
  const Case cases[] = {
      {"the hero runs into it", 80, false, false, true},
      {"it catches the hero from behind", -40, false, false, true},
      {"the hero slides into it", 120, true, false, true},
      {"a protected hero passes through", 80, false, true, false},
  };
  for (const Case& c : cases) {
    CombatWorld w;
    w.build(0);
    w.enemy("Enemy1", "Foe", {w.hero->position().x + c.enemy_x, 12},
            R"(, "damage": 0.25, "speed": 150, "target": "Character")");
    if (c.immune) w.hero->set_layer(w.layer("ImmunePlayer"));
    w.start_running();
    if (c.slide) {
      w.frame();
      w.pc->Slide();
    }
    bool sliding_at_hit = false;
    const double t = w.run_until(
        [&] {
          sliding_at_hit = w.pc->colSlide->enabled() && !w.pc->colBase->enabled();
          return w.health->currenthealth < 1;
        },
        1.5);
    if (!c.hurt) {
      EXPECT_LT(t, 0) << c.what;
      EXPECT_FLOAT_EQ(w.health->currenthealth, 1) << c.what;
      continue;
    }
    EXPECT_FLOAT_EQ(w.health->currenthealth, 0.75f) << c.what;
    if (c.slide) {
      EXPECT_TRUE(sliding_at_hit) << c.what << ": met by the slide collider";
    }
  }
}

TEST(ContactDamage, AKilledEnemyHurtsNoOneEvenInTheSameStep) {
  CombatWorld w;
  w.build(0);
  eng::GameObject& e = w.enemy("Enemy1", "Foe", {200, 22}, R"(, "damage": 0.25)");
  auto* foe = e.get_component<game::Enemy1>();
  eng::GameObject& knife = w.spawn(R"({"name": "Knife", "layer": "Enemy", "position": [0, 200],
      "components": [{"type": "BoxCollider2D", "size": [10, 10], "is_trigger": true}, {"type": "KnifeDamage"}]})");
  knife.set_parent(&e, false);
  // Killed, then touched by the hero before its next frame: the physics step comes first.
  foe->ChangeHealth(-1000);
  e.set_position({w.hero->position().x + 5, 22});
  w.frame();
  EXPECT_FALSE(e.active_self()) << "it died on that frame";
  EXPECT_FLOAT_EQ(w.health->currenthealth, 1) << "neither its body nor its knife hurt";
}

TEST(EnemyWeapons, EachTakesItsFixedAmountOnEveryNewTouch) {
  struct Case {
    const char* type;
    float amount;
  };
  for (const Case& c : {Case{"KnifeDamage", 10}, Case{"KnifeDamageStable", 40}, Case{"ForkDamageStable", 30}}) {
    CombatWorld w;
    w.build_stage();
    w.spawn(std::string(R"({"name": "Blade", "layer": "Enemy", "position": [0, 100], "components": [
        {"type": "BoxCollider2D", "size": [20, 20], "is_trigger": true}, {"type": ")") +
            c.type + R"("}]})");
    eng::GameObject& probe = hazardtest::spawn_probe(w, "Probe", "Untagged", {-60, 100});
    auto* health = probe.get_component<game::Damage>();
    health->maxhealth = health->currenthealth = 1000;
    for (int touch = 1; touch <= 2; ++touch) {
      probe.set_position({-60, 100});
      w.fly(probe, 400, 0.3);
      EXPECT_FLOAT_EQ(health->currenthealth, 1000 - touch * c.amount) << c.type << ", touch " << touch;
    }
    eng::GameObject& crate = hazardtest::spawn_probe(w, "Crate", "Untagged", {-60, 100}, false);
    w.fly(crate, 400, 0.3);  // nothing to hurt: ignored
  }
}

// The hero removed while enemies chase it (fallen out of the world, or the scene tearing down):
// the enemies stay where they are, a raised shield drops, and nothing reads the gone hero.
TEST(ChaseWithoutHero, EnemiesStopChasingAndLowerTheirShields) {
  CombatWorld w;
  w.build(0);
  eng::GameObject& a = w.enemy("Enemy1", "A", {150, 22}, R"(, "speed": 37.5)");
  eng::GameObject& b = w.enemy("Enemylvl2", "B", {w.hero->position().x + 12, 32});
  w.run(1.2);
  ASSERT_EQ(b.get_component<game::Enemylvl2>()->shieldactive, 1) << "the hero was close enough to raise it";
  w.scene().destroy(*w.hero);
  w.frame();
  const eng::Vec2 pa = a.position(), pb = b.position();
  w.run(1);
  // Chasing would have moved them 37.5 units; what is left is the push of their last contacts.
  EXPECT_NEAR(a.position().x, pa.x, 1);
  EXPECT_NEAR(b.position().x, pb.x, 1);
  EXPECT_FALSE(w.find("B/Shield").active_self());
  EXPECT_EQ(a.get_component<game::Enemy1>()->target.get(), nullptr);
}

}  // namespace
