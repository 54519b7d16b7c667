// The leaf: a dash charge back, two with the double-reward bonus from level 4, and the burst from
// leaf level 6 when the game has one.
#include <gtest/gtest.h>

#include <string>

#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/LeafScript.hpp"
#include "tests/game/run/pickups/pickup_world.hpp"

namespace {

using pickuptest::PickupWorld;

// One row of the dash-charge table. before is written straight into the hero's energy, and after
// is compared exactly, so both are whole charges.
struct LeafCase {
  const char* what;
  int x2_level;
  bool bonus;
  float before, after;  // charges; the hero holds at most 5
};
class LeafPickUp : public ::testing::TestWithParam<LeafCase> {};

TEST_P(LeafPickUp, RefillsOneChargeOrTwoWhileTheBonusIsOnFromLevelFour) {
  const LeafCase& c = GetParam();
  PickupWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::DashCharges, 4);
  w.prefs().set<int>(game::keys::X2Upgrades, c.x2_level);
  w.build_run();
  ASSERT_EQ(w.pc->DistanceCalculator1.get(), w.counter) << "the hero found the run counter";
  w.counter->X2Bonus = c.bonus;
  // The counter runs the bonus down by itself, so the long duration leaves X2Bonus as the one
  // thing that differs between bonus rows.
  w.counter->X2Duration = 1000;
  w.pc->CurrentEnergy = c.before;
  // Held as a Ref because the leaf is removed once taken; gone() reads an empty Ref as taken,
  // where a plain reference would dangle.
  eng::Ref<eng::GameObject> leaf = &w.place("Leaf", w.hero->position().x, w.hero->position().y);
  w.frame();
  ASSERT_TRUE(PickupWorld::gone(leaf));
  // The last two rows fix the order of the limit check: 4 + 2 gives 6, past the usual 5, while a
  // hero already at 5 gets nothing. Fullness is tested before the charges are added, and the sum
  // is not cut back.
  EXPECT_EQ(w.pc->CurrentEnergy, c.after) << c.what;
  // This follows the bonus flag alone: at level 3 it is true although the leaf still gives a
  // single charge, so the level is a separate condition.
  EXPECT_EQ(w.pc->double_reward_active(), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Table, LeafPickUp,
                         ::testing::Values(LeafCase{"no bonus", 4, false, 3, 4},
                                           LeafCase{"bonus, level 3", 3, true, 3, 4},
                                           LeafCase{"bonus, level 4", 4, true, 3, 5},
                                           LeafCase{"bonus, one below full: not capped", 6, true, 4, 6},
                                           LeafCase{"full", 6, true, 5, 5}));

struct BurstCase {
  int leaf_level;
  bool has_burst;
  int bursts;
};
class LeafBurst : public ::testing::TestWithParam<BurstCase> {};

TEST_P(LeafBurst, OnlyFromLevelSixAndOnlyWhenThereIsOne) {
  const BurstCase& c = GetParam();
  PickupWorld w;
  w.prefs().set<int>(game::keys::LeafUpgrades, c.leaf_level);
  w.build_run();
  eng::GameObject& leaf = w.place("Leaf", w.hero->position().x, w.hero->position().y);
  auto* script = leaf.get_component<game::LeafScript>();
  EXPECT_EQ(script->LeafUpgrades, c.leaf_level);
  // Compares addresses, not names: the script must point at the very template object the content
  // hands out.
  EXPECT_EQ(script->LeafExplosion, &w.engine->content().template_named("LeafExplosion"))
      << "the template bursts into the leaf explosion";
  // A stand-in burst: any template will do to see it spawned.
  script->LeafExplosion = c.has_burst ? &w.engine->content().template_named("SlidePorohy") : nullptr;
  eng::Ref<eng::GameObject> ref = &leaf;
  w.frame();
  ASSERT_TRUE(PickupWorld::gone(ref));
  EXPECT_EQ(w.alive("SlidePorohy"), c.bursts) << "leaf level " << c.leaf_level;
  // The ordinary pick-up effect appears in all rows, so the burst comes on top of it. The row with
  // level 6 and a null LeafExplosion also shows that the leaf is still taken when there is no
  // burst to spawn.
  EXPECT_EQ(w.alive("BonusEffect"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, LeafBurst,
                         ::testing::Values(BurstCase{5, true, 0}, BurstCase{6, true, 1}, BurstCase{6, false, 0}));

}  // namespace
