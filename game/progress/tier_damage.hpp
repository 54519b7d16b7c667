#pragma once
// How the stat tiers bought in the shops scale damage: health tiers make hazards hit harder, resist
// tiers take a fixed share of that away, damage tiers set what the hero's weapons take from an
// enemy. Hazards, enemies and the stats screen share these rules and this table.
#include <array>
#include <optional>

#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"

namespace eng {
class PrefStore;
}

namespace game {

// Share of a hazard's base damage added per bought health tier (the health shown on the stats
// screen grows by the same share of its base).
inline constexpr float health_tier_share = 0.4f;

// What each bought resist tier r1 … r25 removes, as a share of the health-scaled damage. Each is
// roughly 0.8 of the one before, but these exact values are the rule; all 25 sum to just under 1.
inline constexpr std::array<float, keys::TiersPerFamily> resist_factors = {
    0.2f,        0.16f,      0.128f,     0.1024f,     0.08192f,   0.0655f,     0.0524f,    0.04192f,    0.0335f,
    0.02682f,    0.021456f,  0.0171648f, 0.01373184f, 0.0109854f, 0.00878837f, 0.0070307f, 0.00562456f, 0.00449964f,
    0.00359971f, 0.0028797f, 0.0023038f, 0.001843f,   0.001474f,  0.001179f,   0.0009436f};

// Health a weapon hit takes from an enemy per bought damage tier.
inline constexpr float health_per_damage_tier = 4;

struct TierScaledDamage {
  float damage = 0;                // the base raised by the bought health tiers
  float damagefin = 0;             // what a contact deals: damage less the bought resist shares
  std::optional<float> last_flag;  // the last tier flag read, if any was
};

// Health tiers hp1 … hp25 in order: each bought one adds `increment` to `damage`. Then, when
// resists apply, resist tiers r1 … r25 in order: each bought one takes damage × its factor off.
// Single precision throughout, in exactly that order, so every hazard deals the same amount the
// stats screen shows.
TierScaledDamage scale_by_tiers(const eng::PrefStore& prefs, float damage, float increment, bool resists_apply);

// Bought damage tiers d1 … d25, read now (the flags are read anew on every hit).
int damage_tiers_bought(const eng::PrefStore& prefs);

// A weapon hit on an enemy: `change_health(0)` first (it refreshes the enemy's health bar), then
// `change_health(-4)` once per bought damage tier, in tier order. No tier bought: no health lost.
template <class ChangeHealth>
void apply_weapon_hit(const eng::PrefStore& prefs, ChangeHealth&& change_health) {
  change_health(0.f);
  for (int n = 1; n <= keys::TiersPerFamily; ++n)
    if (tier_bought(prefs, keys::DamageTiers.key(n))) change_health(-health_per_damage_tier);
}

}  // namespace game
