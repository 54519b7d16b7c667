/*
 * Sums the bought tiers of five stat families from the save onto a copy of the caller's starting
 * values, and writes nothing to the save.
 */
#include "game/progression/stats_screen/stat_totals.hpp"

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/progress/tier_damage.hpp"
#include "game/progression/stats_screen/stat_steps.hpp"

namespace game {

StatTotals stat_totals(const eng::PrefStore& prefs, StatTotals t, float damage, float* last_flag) {
  // Shared by the five passes and overwritten on each read, so at the end it holds the flag of the
  // last speed tier, bought or not.
  float flag = 0;
  // Each family in tier order; a tier counts only when its flag is exactly 1.
  auto each_bought = [&](std::string_view prefix, auto&& add) {
    for (int n = 1; n <= keys::TiersPerFamily; ++n) {
      flag = prefs.get_float(tier_key(prefix, n), 0.f);
      if (flag == 1.f) add(n);
    }
  };
  each_bought(keys::HealthTierPrefix, [&](int) { t.maxhealth += stat_steps::max_health_per_tier; });
  each_bought(keys::HealthRegenTierPrefix, [&](int) { t.regenRate += stat_steps::regen_per_tier; });
  // Tiers count from 1 but the factors from index 0, hence n - 1.
  each_bought(keys::ResistTierPrefix,
              [&](int n) { t.damagefin += damage * resist_factors[static_cast<size_t>(n - 1)]; });
  each_bought(keys::DamageTierPrefix, [&](int) { t.chardamage += stat_steps::damage_per_tier; });
  each_bought(keys::SpeedTierPrefix, [&](int) { t.m_MaxSpeed += stat_steps::speed_tenths_per_tier; });
  // Applied after the tiers so that base and tiers scale alike: from 10, two tiers give 10 + 2 ×
  // 0.5 = 11, which becomes 110.
  t.m_MaxSpeed *= stat_steps::speed_scale;
  if (last_flag) *last_flag = flag;
  return t;
}

}  // namespace game
