#include "game/progress/tier_damage.hpp"

#include "engine/prefs/pref_store.hpp"

namespace game {

namespace {
// A tier flag as stored (default 0); bought only when exactly 1.
float read_flag(const eng::PrefStore& prefs, const keys::TierFlags& tiers, int n) {
  return prefs.get(tiers.key(n), 0.f);
}
}  // namespace

TierScaledDamage scale_by_tiers(const eng::PrefStore& prefs, float damage, float increment, bool resists_apply) {
  TierScaledDamage out;
  for (int n = 1; n <= keys::TiersPerFamily; ++n) {
    const float flag = read_flag(prefs, keys::HealthTiers, n);
    out.last_flag = flag;
    if (flag == 1.f) damage += increment;
  }
  out.damage = damage;
  out.damagefin = damage;
  if (!resists_apply) return out;
  for (int n = 1; n <= keys::TiersPerFamily; ++n) {
    const float flag = read_flag(prefs, keys::ResistTiers, n);
    out.last_flag = flag;
    if (flag != 1.f) continue;
    // Rounded to single precision on its own, so a fused multiply-add cannot change the last bit.
    const volatile float share = damage * resist_factors[n - 1];
    out.damagefin = out.damagefin - share;
  }
  return out;
}

int damage_tiers_bought(const eng::PrefStore& prefs) {
  int n = 0;
  for (int t = 1; t <= keys::TiersPerFamily; ++t)
    if (tier_bought(prefs, keys::DamageTiers.key(t))) ++n;
  return n;
}

}  // namespace game
