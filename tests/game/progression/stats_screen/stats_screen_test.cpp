// The stats screen's totals from the tier flags, and the base-stat seeding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/progress/tier_damage.hpp"
#include "game/progression/stats_screen/BaseStatsSettler.hpp"
#include "game/progression/stats_screen/StatsShow.hpp"
#include "tests/game/game_world.hpp"

namespace {

namespace keys = game::keys;

// Writes bought-tier flags into the prefs, spawns the stats panel and compares its texts with
// totals worked out by hand. Flags names a tier family, the tiers to set and the value to store;
// Panel writes them first and spawns second, because the totals are taken when the panel opens.
// The base-stat tests check which stored values the seeding replaces and that a fresh panel shows
// the seeded ones.
struct Flags {
  const game::keys::TierFlags* family;
  std::vector<int> tiers;
  float value = 1;
};

// The full set of a family, tiers 1 to 25.
std::vector<int> all() {
  std::vector<int> v;
  for (int n = 1; n <= 25; ++n) v.push_back(n);
  return v;
}

struct Panel {
  gametest::GameWorld w;
  // The flags must be in the prefs before the spawn; one written later does not reach the totals.
  explicit Panel(const std::vector<Flags>& flags) {
    for (const Flags& f : flags)
      for (int n : f.tiers) w.prefs().set(f.family->key(n), f.value);
    w.spawn(R"({"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}],
                "children": [{"template": "StatsPanel"}]})");
    w.frame();
  }
  std::string text(const char* name) { return w.get<eng::Text>(std::string("Canvas/StatsPanel/") + name).text; }
  game::StatsShow& show() { return w.get<game::StatsShow>("Canvas/StatsPanel"); }
};

TEST(StatsScreen, TotalsFromTheBoughtTiers) {
  struct Case {
    std::vector<Flags> flags;
    const char *health, *regen, *resist, *damage, *speed;
  };
  // Health gains 40 a tier: three tiers give 100 + 120 = 220, all 25 give 1100. Damage gains 4:
  // tiers 4 and 25 give 10 + 8 = 18. Resistance multiplies instead of adding: one tier lets 0.8 of
  // the damage through, and 25 let through 0.8^25, about 0.004, which shows as 99.6% and never
  // reaches 100.
  const Case cases[] = {
      {{}, "100", "3.0", "0.0%", "10", "100%"},
      {{{&keys::ResistTiers, {1}}}, "100", "3.0", "20.0%", "10", "100%"},
      {{{&keys::ResistTiers, all()}}, "100", "3.0", "99.6%", "10", "100%"},
      {{{&keys::HealthRegenTiers, all()}}, "100", "33.0", "0.0%", "10", "100%"},
      {{{&keys::HealthRegenTiers, {7}}}, "100", "4.2", "0.0%", "10", "100%"},
      {{{&keys::SpeedTiers, all()}}, "100", "3.0", "0.0%", "10", "225%"},
      {{{&keys::HealthTiers, {1, 2, 3}}, {&keys::DamageTiers, {4, 25}}}, "220", "3.0", "0.0%", "18", "100%"},
      {{{&keys::HealthTiers, all()}, {&keys::DamageTiers, all()}}, "1100", "3.0", "0.0%", "110", "100%"},
      // Only exactly 1 counts.
      {{{&keys::HealthTiers, {1, 2}, 2.f}, {&keys::ResistTiers, {1}, 0.5f}, {&keys::SpeedTiers, {3}, 2.f}}, "100", "3.0", "0.0%", "10", "100%"},
  };
  for (const Case& c : cases) {
    Panel p(c.flags);
    // c refers into the array, so the pointer difference is the index of the case.
    const std::string where = "case " + std::to_string(&c - cases);
    EXPECT_EQ(p.text("Health"), c.health) << where;
    EXPECT_EQ(p.text("Regen"), c.regen) << where;
    EXPECT_EQ(p.text("Resist"), c.resist) << where;
    EXPECT_EQ(p.text("Damage"), c.damage) << where;
    EXPECT_EQ(p.text("Speed"), c.speed) << where;
  }
}

TEST(StatsScreen, ResistanceIsTheShareHazardsReallyTakeOff) {
  const std::vector<int> some = {1, 4, 9, 16, 25};
  Panel p({{&keys::ResistTiers, some}});
  // Sends 100 damage through the scaling with the panel's own prefs, so what is missing from the
  // result is a percentage. With tier 1 alone 80 would remain, and the panel's damagefin would be
  // 20: there it holds the share taken off, not the damage left.
  const game::TierScaledDamage hit = game::scale_by_tiers(p.w.prefs(), 100, 0, true);
  EXPECT_FLOAT_EQ(100 - hit.damagefin, p.show().damagefin);
}

TEST(StatsScreen, TotalsAreTakenWhenTheScreenOpens) {
  Panel p({{&keys::HealthTiers, {1}}});
  // The second tier is stored after the panel opened, so Health stays at 100 + 40 = 140 and does
  // not become 180.
  p.w.prefs().set<float>(game::keys::HealthTiers.key(2), 1);
  p.w.run(0.2);
  EXPECT_EQ(p.text("Health"), "140");
  EXPECT_EQ(game::StatsShow::enhancement, 0) << "the last flag read is sp25, absent";
}

TEST(BaseStats, SeededOnlyWhenTheStoredBaseHealthReadsZero) {
  struct Case {
    const char* stored;  // what the save holds before
    float health, energy, damage;
    float settler_default;  // the seeding's own BaseHealth, the read's default
    float want_health, want_energy, want_damage;
  };
  // -1 leaves a key unset. In the last case the absent health reads as the settler's own 20, which
  // is not zero, so nothing is seeded and the three keys stay absent.
  const Case cases[] = {
      {"absent", -1, -1, -1, 0, 100, 100, 10},
      {"zero health overwrites the others", 0, 7, 3, 0, 100, 100, 10},
      {"a stored health leaves all three", 50, 7, 3, 0, 50, 7, 3},
      {"absent with a default of its own", -1, -1, -1, 20, -1, -1, -1},
  };
  for (const Case& c : cases) {
    gametest::GameWorld w;
    if (c.health >= 0) w.prefs().set<float>(game::keys::BaseHealth, c.health);
    if (c.energy >= 0) w.prefs().set<float>(game::keys::BaseEnergy, c.energy);
    if (c.damage >= 0) w.prefs().set<float>(game::keys::BaseDamage, c.damage);
    w.spawn(R"({"name": "Seed", "components": [{"type": "BaseStatsSettler", "BaseHealth": )" +
            std::to_string(c.settler_default) + "}]}");
    w.frame();
    // Reading with -1 separates a key that was never written from one that holds 0.
    EXPECT_EQ(w.prefs().get<float>(game::keys::BaseHealth, -1), c.want_health) << c.stored;
    EXPECT_EQ(w.prefs().get<float>(game::keys::BaseEnergy, -1), c.want_energy) << c.stored;
    EXPECT_EQ(w.prefs().get<float>(game::keys::BaseDamage, -1), c.want_damage) << c.stored;
    // The fields keep what was read, not what was written.
    EXPECT_EQ(w.get<game::BaseStatsSettler>("Seed").BaseHealth, c.health >= 0 ? c.health : c.settler_default)
        << c.stored;
  }
}

TEST(BaseStats, ThePanelShowsTheSeededBaseValues) {
  // With no flags and no base values stored by the test, the numbers must come from the seeding,
  // and early enough for the panel to show them after its first frame.
  Panel p({});
  EXPECT_EQ(p.text("BaseHealthT"), "100");
  EXPECT_EQ(p.text("BaseEnergyT"), "100");
  EXPECT_EQ(p.text("BaseDamageT"), "10");
}

}  // namespace
