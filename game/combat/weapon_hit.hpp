#pragma once
// A hit by a weapon whose strength is the hero's bought damage tiers: 0 first (it refreshes the
// bar), then −4 per bought tier, the flags read anew on every hit. `enhancement` keeps the last
// flag read, the class-wide scratch value of the weapon's class.
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/progress/tier_damage.hpp"

namespace game {

template <class ChangeHealth>
void weapon_hit(const eng::PrefStore& prefs, float& enhancement, ChangeHealth&& change_health) {
  apply_weapon_hit(prefs, change_health);
  enhancement = prefs.get(keys::DamageTiers.key(keys::TiersPerFamily), 0);
}

}  // namespace game
