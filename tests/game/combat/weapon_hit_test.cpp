// The hero's weapons on enemies: which contact each reacts to, which enemy it looks for, what a
// raised shield does, and the damage tiers (4 health per bought tier, none without a tier; a hit
// with no tier still refreshes the bar).
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/slider.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/Enemylvl2.hpp"
#include "game/combat/Enemylvl3.hpp"
#include "game/combat/GrDamage.hpp"
#include "game/combat/PlayerWeapon.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/combat/combat_world.hpp"

namespace {

using combattest::CombatWorld;

struct HitCase {
  const char* weapon;
  bool trigger;       // the attack object's collider
  const char* enemy;  // the class on the object it meets
  bool shield_up;
  int tiers;    // damage tiers d1 … dN bought
  float taken;  // health the enemy loses
};

const HitCase hit_cases[] = {
    // The tier rule: nothing without a tier, 4 per tier, 100 with all of them.
    {"GrassWeapon", true, "Enemy1", false, 0, 0},
    {"GrassWeapon", true, "Enemy1", false, 1, 4},
    {"GrassWeapon", true, "Enemy1", false, 25, 100},
    {"GrassWeaponKnife", true, "Enemylvl2", false, 1, 4},
    {"GrassWeaponKnife", true, "Enemylvl2", false, 25, 100},
    {"DamageLvl2", false, "Enemylvl2", false, 1, 4},
    {"GrassWeaponShield", true, "Enemylvl3", false, 1, 4},
    {"DamageLvl3", false, "Enemylvl3", false, 25, 100},
    {"CopyDamage", false, "GrDamage", false, 1, 4},
    {"CopyDamage", false, "GrDamage", false, 25, 100},
    // A raised shield stops every hit on Enemylvl2 and none on Enemylvl3.
    {"GrassWeaponKnife", true, "Enemylvl2", true, 25, 0},
    {"DamageLvl2", false, "Enemylvl2", true, 25, 0},
    {"GrassWeaponShield", true, "Enemylvl3", true, 1, 4},
    {"DamageLvl3", false, "Enemylvl3", true, 1, 4},
    // Only the weapon's own contact kind counts.
    {"GrassWeapon", false, "Enemy1", false, 1, 0},
    {"DamageLvl2", true, "Enemylvl2", false, 1, 0},
    {"CopyDamage", true, "GrDamage", false, 1, 0},
    // Each weapon looks for its own enemy and leaves the others alone.
    {"GrassWeapon", true, "Enemylvl2", false, 25, 0},
    {"GrassWeaponKnife", true, "Enemy1", false, 25, 0},
    {"GrassWeaponShield", true, "Enemylvl2", false, 25, 0},
    {"DamageLvl3", false, "GrDamage", false, 25, 0},
    {"CopyDamage", false, "Enemy1", false, 25, 0},
};

class PlayerWeaponHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(PlayerWeaponHit, TakesFourHealthPerDamageTierFromItsOwnEnemy) {
  const HitCase& c = GetParam();
  CombatWorld w;
  w.build_stage();
  combattest::buy(w.prefs(), game::keys::DamageTiers, c.tiers);
  // A hero far off, but within a shield range stretched to reach it, keeps a raised shield up.
  hazardtest::spawn_probe(w, "Hero", "Player", {0, 600});
  const bool chaser = c.enemy != std::string("GrDamage");
  eng::GameObject& e = w.enemy(c.enemy, "Foe", {0, 100}, chaser ? R"(, "target": "Hero", "distance": 0)" : "");
  auto* health = dynamic_cast<game::EnemyHealth*>(e.get_component(c.enemy));
  ASSERT_NE(health, nullptr);
  // 200 health, so that even all 25 tiers leave it alive; the copy sets its own at creation.
  health->currenthealth = health->maxhealth = 200;
  health->regenRate = 0;
  if (auto* shielded = e.get_component<game::ShieldedChaser>()) {
    shielded->distanceshield = 1000;
    if (c.shield_up) shielded->Shield();
  }
  eng::GameObject& a = w.attack(c.weapon, c.trigger, {-60, 100});
  w.fly(a, 400, 0.2);
  EXPECT_FLOAT_EQ(health->currenthealth, 200 - c.taken)
      << c.weapon << (c.trigger ? " (trigger)" : " (solid)") << " on " << c.enemy << (c.shield_up ? ", shield up" : "")
      << ", " << c.tiers << " tiers";
  if (c.taken > 0) {
    EXPECT_FLOAT_EQ(health->healthFill->value(), (200 - c.taken) / 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerWeaponHit, ::testing::ValuesIn(hit_cases));

TEST(WeaponHitRules, TierFlagsAreReadAnewOnEveryHitAndOnlyAFlagOfOneCounts) {
  CombatWorld w;
  w.build_stage();
  eng::GameObject& e = w.enemy("Enemy1", "Foe", {0, 100});
  auto* foe = e.get_component<game::Enemy1>();
  foe->currenthealth = foe->maxhealth = 200;
  eng::GameObject& a = w.attack("GrassWeapon", true, {-60, 100});
  struct Step {
    const char* what;
    int tiers;
    float flag;
    float health_after;
  };
  const Step steps[] = {{"no tier", 0, 1, 200},
                        {"tiers stored as 2 are not bought", 10, 2, 200},
                        {"ten tiers bought since the last hit", 10, 1, 160},
                        {"then all 25", 25, 1, 60}};
  for (const Step& s : steps) {
    combattest::buy(w.prefs(), game::keys::DamageTiers, s.tiers, s.flag);
    a.set_position({-60, 100});
    w.fly(a, 400, 0.3);
    EXPECT_FLOAT_EQ(foe->currenthealth, s.health_after) << s.what;
  }
  EXPECT_EQ(game::GrassWeapon::enhancement, 1) << "the last flag read, d25's";
}

// Every collider of an enemy speaks for it: a weapon that touches a collider on a child of the
// enemy's body hits the enemy.
TEST(WeaponHitRules, AHitOnAnyColliderOfTheEnemyCounts) {
  CombatWorld w;
  w.build_stage();
  combattest::buy(w.prefs(), game::keys::DamageTiers, 1);
  w.spawn(R"({"name": "Foe", "layer": "Enemy", "position": [0, 100], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0},
      {"type": "Enemy1", "maxhealth": 100, "currenthealth": 100, "regenRate": 0, "speed": 0}],
    "children": [{"name": "Head", "position": [0, 30], "components": [{"type": "CircleCollider2D", "radius": 8}]}]})");
  eng::GameObject& a = w.attack("GrassWeapon", true, {-60, 130});
  w.fly(a, 400, 0.3);
  EXPECT_FLOAT_EQ(w.get<game::Enemy1>("Foe").currenthealth, 96);
}

}  // namespace
