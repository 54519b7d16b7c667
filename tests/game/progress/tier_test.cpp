/*
 * Checks when a stored value counts as a bought tier: a float of exactly 1 under the tier's own
 * key, and nothing else. The parameterised cases each write one value to a fresh store and ask
 * tier_bought about it. The plain test covers absent keys, the names built from family and number,
 * and the separation of families.
 */
#include "game/progress/tier.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace {

struct TierCase {
  const char* what;
  // False stores the value as an int under the same name, so the number is right and the kind is
  // wrong.
  bool write_float;
  float value;
  bool bought;
};

class TierFlag : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierFlag, OnlyExactlyOneCounts) {
  const TierCase& c = GetParam();
  eng::PrefStore prefs;  // memory only
  const eng::FloatKey key = game::keys::HealthTiers.key(13);
  if (c.write_float)
    prefs.set(key, c.value);
  else
    prefs.set(eng::IntKey{"hp13"}, static_cast<int>(c.value));  // a save edited by hand
  EXPECT_EQ(game::tier_bought(prefs, key), c.bought) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Values, TierFlag,
                         ::testing::Values(TierCase{"bought", true, 1.f, true}, TierCase{"zero", true, 0.f, false},
                                           TierCase{"two", true, 2.f, false},
                                           TierCase{"just under one", true, 0.999f, false},
                                           TierCase{"just over one", true, 1.0001f, false},
                                           TierCase{"minus one", true, -1.f, false},
                                           TierCase{"an int 1 is not a float flag", false, 1.f, false}));

TEST(TierFlagKeys, AbsentIsNotBoughtAndKeysAreFamilyPlusNumber) {
  eng::PrefStore prefs;
  EXPECT_FALSE(game::tier_bought(prefs, game::keys::HealthTiers.key(1)));
  EXPECT_EQ(game::keys::HealthTiers.key(13).name(), "hp13");
  EXPECT_EQ(game::keys::HealthRegenTiers.key(25).name(), "hpr25");
  EXPECT_EQ(game::keys::DamageTiers.key(1).name(), "d1");
  EXPECT_EQ(game::keys::SpeedTiers.key(9).name(), "sp9");
  EXPECT_EQ(game::keys::ResistTiers.key(25).name(), "r25");
  // The literal is an int, but the key is a float key, so the tier must still count as bought.
  prefs.set(game::keys::HealthRegenTiers.key(1), 1);
  EXPECT_TRUE(game::tier_bought(prefs, game::keys::HealthRegenTiers.key(1)));
  EXPECT_FALSE(game::tier_bought(prefs, game::keys::HealthTiers.key(1))) << "families do not bleed into each other";
}

}  // namespace
