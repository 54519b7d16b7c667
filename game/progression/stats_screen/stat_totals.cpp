/*
 * Goes through the five tier families one after another and adds a fixed amount for each bought
 * tier, except for resistance, where the amount depends on the tier number.
 */
#include "game/progression/stats_screen/stat_totals.hpp"

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/progress/tier_damage.hpp"
#include "game/progression/stats_screen/stat_steps.hpp"

namespace game {

StatTotals stat_totals(const eng::PrefStore& prefs, StatTotals t, float damage, float* last_flag) {
  float flag = 0;
  // Each family in tier order; a tier counts only when its flag is exactly 1.
  auto each_bought = [&](const keys::TierFlags& tiers, auto&& add) {
    for (int n = 1; n <= keys::TiersPerFamily; ++n) {
      flag = prefs.get(tiers.key(n), 0.f);
      if (flag == 1.f) add(n);
    }
  };
  each_bought(keys::HealthTiers, [&](int) { t.maxhealth += stat_steps::max_health_per_tier; });
  each_bought(keys::HealthRegenTiers, [&](int) { t.regenRate += stat_steps::regen_per_tier; });
  // Tiers count from 1 and resist_factors from 0, hence n - 1.
  each_bought(keys::ResistTiers,
              [&](int n) { t.damagefin += damage * resist_factors[static_cast<size_t>(n - 1)]; });
  each_bought(keys::DamageTiers, [&](int) { t.chardamage += stat_steps::damage_per_tier; });
  each_bought(keys::SpeedTiers, [&](int) { t.m_MaxSpeed += stat_steps::speed_tenths_per_tier; });
  // Has to follow the sum: 10 plus two tiers of 0.5 is 11, which gives 110.
  t.m_MaxSpeed *= stat_steps::speed_scale;
  // This is the flag of the last speed tier, bought or not, as the speed family is read last.
  if (last_flag) *last_flag = flag;
  return t;
}

}  // namespace game
