/*
 * Checks that a tier counts as bought only when its key holds exactly the float 1, and that a key
 * is the family's prefix followed by the tier number. The table test writes one value, as a float
 * or an int, and reads it back through the flag check. The last test covers absent keys and
 * families with similar prefixes.
 */
#include "game/progress/tier.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace {

struct TierCase {
  const char* what;
  // Picks the setter: the same value 1 counts when saved as a float and not when saved as an int.
  bool write_float;
  float value;
  bool bought;
};

class TierFlag : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierFlag, OnlyExactlyOneCounts) {
  const TierCase& c = GetParam();
  eng::PrefStore prefs;  // memory only
  const std::string key = game::tier_key(game::keys::HealthTierPrefix, 13);
  if (c.write_float)
    prefs.set_float(key, c.value);
  else
    prefs.set_int(key, static_cast<int>(c.value));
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
  EXPECT_FALSE(game::tier_bought(prefs, "hp1"));
  EXPECT_EQ(game::tier_key(game::keys::HealthTierPrefix, 13), "hp13");
  EXPECT_EQ(game::tier_key(game::keys::HealthRegenTierPrefix, 25), "hpr25");
  EXPECT_EQ(game::tier_key(game::keys::DamageTierPrefix, 1), "d1");
  // "hp" is also the start of "hpr", so a lookup by prefix instead of by the whole key would mix
  // up these two.
  prefs.set_float("hpr1", 1);
  EXPECT_TRUE(game::tier_bought(prefs, "hpr1"));
  EXPECT_FALSE(game::tier_bought(prefs, "hp1")) << "families do not bleed into each other";
}

}  // namespace
