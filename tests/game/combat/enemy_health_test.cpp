// Enemy health between hits: the bar, regeneration in ticks (one above maximum, then none), death
// at exactly 0 (once, however many hits landed in the step), the refill for reuse, and the copy's
// statistics from the bought tiers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/ui/slider.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/GrDamage.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/combat/combat_world.hpp"

namespace {

using combattest::CombatWorld;

// Matches the bare object name, not a path, and skips objects already marked for removal, so an
// effect that has ended but is still listed does not count.
int count_named(eng::Scene& s, const std::string& name) {
  int n = 0;
  for (const auto& o : s.objects())
    if (o->name() == name && !o->removal_pending()) ++n;
  return n;
}

TEST(EnemyRegeneration, TicksRestoreHealthOneTickPastMaximumThenStop) {
  CombatWorld w;
  w.build_stage();
  // The helper has already written "regenRate": 0 and this text lands after it, so the key appears
  // twice; the test relies on the later value winning.
  eng::GameObject& e = w.enemy("Enemy1", "Foe", {0, 100}, R"(, "regenRate": 0.33)");
  auto* foe = e.get_component<game::Enemy1>();
  eng::GameObject& bar = w.find("Foe/Bar");
  w.frame();
  EXPECT_EQ(foe->currenthealth, 100);
  EXPECT_FALSE(bar.active_self()) << "full health: bar hidden";

  w.run(0.2);
  // Health of exactly 100 still takes a tick, giving 100.33. The next check a second later reads
  // the same number, so the test for room is made before adding and the sum is not cut back to
  // maximum.
  EXPECT_FLOAT_EQ(foe->currenthealth, 100.33f) << "at full health one tick still lands, above maximum";
  w.run(1);
  EXPECT_FLOAT_EQ(foe->currenthealth, 100.33f) << "above maximum nothing more is added";
  EXPECT_FALSE(bar.active_self());

  foe->ChangeHealth(-10);
  // 100.33 - 10 = 90.33; cutting the health back to 100 before the hit would give 90 instead.
  EXPECT_FLOAT_EQ(foe->currenthealth, 90.33f) << "the hit comes off the health as it is, then clamps";
  w.frame();
  EXPECT_TRUE(bar.active_self()) << "below maximum: bar shown";

  // Ticks are at least 0.1 s apart, and time beyond 0.1 s in a tick is dropped: in 1 s at
  // 1/50 s a frame, between 8 and 10 ticks.
  const float before = foe->currenthealth;
  w.run(1);
  // Dividing the gain by the rate turns health back into a number of ticks. At 0.02 s a frame a
  // tick falls every 5 or 6 frames, depending on how the float sum meets 0.1, so 50 frames hold 10
  // or 8 of them.
  const float ticks = (foe->currenthealth - before) / 0.33f;
  EXPECT_GE(ticks, 8 - 1e-3f);
  EXPECT_LE(ticks, 10 + 1e-3f);
  EXPECT_NEAR(ticks, std::round(ticks), 1e-3f) << "whole ticks only";

  // Regeneration back past the top hides the bar and stops.
  w.run(4);
  // From 90.33 it takes 30 ticks to pass 100: 29 give 99.90 and 30 give 100.23. At least 8 fell in
  // the second before, and the 4 s run leaves ample time for the other 22 at most.
  EXPECT_GE(foe->currenthealth, 100);
  EXPECT_LT(foe->currenthealth, 100.33f + 1e-3f) << "at most one tick above maximum";
  EXPECT_FALSE(bar.active_self());
}

TEST(EnemyRegeneration, NoTickWhileTimeStands) {
  CombatWorld w;
  w.build_stage();
  eng::GameObject& e = w.enemy("Enemy1", "Foe", {0, 100}, R"(, "regenRate": 0.33)");
  auto* foe = e.get_component<game::Enemy1>();
  // Half the health is taken first so that regeneration has room to show; at full health a single
  // tick would end it.
  foe->ChangeHealth(-50);
  w.engine->time().time_scale = 0;
  w.run(1);
  EXPECT_FLOAT_EQ(foe->currenthealth, 50) << "paused";
  w.engine->time().time_scale = 1;
  // 0.2 s is longer than the gap between two ticks, so at least one must land once time moves
  // again.
  w.run(0.2);
  EXPECT_GT(foe->currenthealth, 50) << "running again";
}

TEST(EnemyHealthBar, TheFillFollowsHealthOverMaximum) {
  CombatWorld w;
  w.build_stage();
  eng::GameObject& e = w.enemy("Enemy1", "Foe", {0, 100});
  auto* foe = e.get_component<game::Enemy1>();
  foe->ChangeHealth(-25);
  w.frame();
  // 75 of 100 left gives 0.75. The helper's regeneration of 0 keeps the fraction exact.
  EXPECT_FLOAT_EQ(foe->healthFill->value(), 0.75f);
  // The fill's pivot is on its left edge, so scaling x shortens the bar from the right while its
  // left end stays put.
  EXPECT_FLOAT_EQ(w.find("Foe/Bar/Fill").local_scale().x, 0.75f) << "the world sprite stretches to the value";
  EXPECT_TRUE(w.find("Foe/Bar").active_self());
}

TEST(EnemyDeath, AtExactlyZeroTheEnemyLeavesOnceAndComesBackFull) {
  CombatWorld w;
  w.build_stage();
  eng::GameObject& e =
      w.enemy("Enemy1", "Foe", {0, 100},
              R"(, "regenRate": 0.33, "maxhealth": 8, "currenthealth": 8, "deathEffect": "EnemyPoof")");
  auto* foe = e.get_component<game::Enemy1>();
  foe->ChangeHealth(-4);
  w.frame();
  ASSERT_TRUE(e.active_self()) << "4 of 8 left";
  // Two killing hits in one step: health stops at 0 and the enemy dies once.
  foe->ChangeHealth(-4);
  foe->ChangeHealth(-4);
  // Health still reads 0 here and 8 only after the next frame, so ChangeHealth merely lowers the
  // number and the frame carries out the death and the refill. Stopping at 0 matters because death
  // is tested at exactly 0: without the stop, 4 - 4 - 4 would leave -4.
  EXPECT_EQ(foe->currenthealth, 0);
  w.frame();
  EXPECT_FALSE(e.active_self()) << "gone at once";
  EXPECT_EQ(count_named(w.scene(), "EnemyPoof"), 1) << "one puff for one death";
  EXPECT_FLOAT_EQ(foe->currenthealth, 8) << "refilled once, to maximum";
  w.run(0.5);
  EXPECT_EQ(count_named(w.scene(), "EnemyPoof"), 0) << "the puff clears itself";
  // The same object is switched on again, so this frame starts from the refilled 8 of 8, which is
  // also why the bar stays hidden.
  e.set_active(true);
  w.frame();
  EXPECT_TRUE(e.active_self());
  EXPECT_FALSE(w.find("Foe/Bar").active_self()) << "back at full health";
}

TEST(EnemyDeath, HealthAboveZeroOrJustUnderAFullHitStays) {
  CombatWorld w;
  w.build_stage();
  eng::GameObject& e = w.enemy("Enemy1", "Foe", {0, 100}, R"(, "maxhealth": 5, "currenthealth": 5)");
  auto* foe = e.get_component<game::Enemy1>();
  foe->ChangeHealth(-4);
  w.run(0.5);
  EXPECT_TRUE(e.active_self());
  // 5 - 4 = 1: what is left is smaller than another hit of 4, yet it is not 0, so the enemy stays
  // through half a second of frames.
  EXPECT_FLOAT_EQ(foe->currenthealth, 1);
}

TEST(CopyHealth, TheCopyIsNotRefilledAndItsObjectLeaves) {
  CombatWorld w;
  w.build_stage();
  // `Grasshopper` names the copy's own object, so the object that leaves on death is the one
  // checked below.
  eng::GameObject& e = w.enemy("GrDamage", "Copy", {0, 100}, R"(, "Grasshopper": "Copy")");
  auto* copy = e.get_component<game::GrDamage>();
  // Far more than the copy can have, so the result must be held at 0 rather than fall below it.
  copy->ChangeHealth(-1000);
  w.frame();
  EXPECT_FALSE(e.active_self());
  EXPECT_EQ(copy->currenthealth, 0) << "no refill for the copy";
}

struct CopyStatsCase {
  const char* what;
  int hp_tiers, regen_tiers;
  // The value stored for each tier; only 1 counts as bought.
  float flag;
  float health, regen;
};

TEST(CopyHealth, StatisticsFollowTheTiersBoughtAtCreation) {
  // Health is 100 plus 40 a tier: 10 tiers give 500, 25 give 1100. Regeneration is 0.3 plus 0.12 a
  // tier: 5 give 0.9, 25 give 3.3.
  const CopyStatsCase cases[] = {
      {"no tiers", 0, 0, 1, 100, 0.3f},
      {"ten health and five regeneration tiers", 10, 5, 1, 500, 0.9f},
      {"all tiers", 25, 25, 1, 1100, 3.3f},
      {"flags of 2 buy nothing", 25, 25, 2, 100, 0.3f},
  };
  for (const CopyStatsCase& c : cases) {
    // A new world for each case, because `buy` only sets flags and never clears those of the case
    // before.
    CombatWorld w;
    w.build_stage();
    // The flags must be stored before the spawn: the copy works out its statistics when it is
    // created.
    combattest::buy(w.prefs(), game::keys::HealthTiers, c.hp_tiers, c.flag);
    combattest::buy(w.prefs(), game::keys::HealthRegenTiers, c.regen_tiers, c.flag);
    eng::GameObject& e = w.spawn(R"({"name": "Copy", "components": [{"type": "GrDamage"}]})");
    const auto& copy = *e.get_component<game::GrDamage>();
    EXPECT_FLOAT_EQ(copy.maxhealth, c.health) << c.what;
    EXPECT_FLOAT_EQ(copy.currenthealth, c.health) << c.what;
    EXPECT_NEAR(copy.regenRate, c.regen, 1e-5f) << c.what;
  }
}

}  // namespace

namespace {

// An enemy whose data gives it negative health or regeneration could never reach exactly 0 and so
// never die: such data is refused, naming the object and the field, and nothing is built.
TEST(EnemyData, NegativeHealthOrRegenerationIsRefusedByName) {
  struct Case {
    const char* type;
    const char* field;
  };
  const Case cases[] = {{"Enemy1", "maxhealth"},
                        {"Enemylvl2", "currenthealth"},
                        {"Enemylvl3", "regenRate"},
                        {"GrDamage", "regenRate"},
                        {"GrDamage", "maxhealth"}};
  for (const Case& c : cases) {
    CombatWorld w;
    // For the first case this reads {"name": "Foe", "components": [{"type": "Enemy1", "maxhealth":
    // -5}]}.
    const nlohmann::json data = nlohmann::json::parse(std::string(R"({"name": "Foe", "components": [{"type": ")") +
                                                      c.type + R"(", ")" + c.field + R"(": -5}]})");
    // A load that is begun must be closed on both paths: end_load if the data was wrongly taken,
    // abort_load once it has been refused.
    w.scene().begin_load();
    try {
      eng::build_from_data(w.scene(), data, nullptr, "test world");
      // ADD_FAILURE records the failure without leaving the test, so the load is still closed and
      // the remaining cases run.
      ADD_FAILURE() << c.type << "." << c.field << " -5 was taken";
      w.scene().end_load();
    } catch (const eng::DataError& e) {
      w.scene().abort_load();
      EXPECT_EQ(e.object, "Foe");
      EXPECT_NE(e.field.find(c.field), std::string::npos) << e.what();
    }
    w.frame();
    EXPECT_EQ(w.scene().find_path("Foe"), nullptr) << c.type << ": nothing half-built";
  }
}

}  // namespace
