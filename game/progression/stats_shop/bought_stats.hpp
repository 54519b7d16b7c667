#pragma once
// What the stats shop has sold, as the save holds it: the five bought stats and Upgrades (the coins
// spent there, in tens). The stats shops show and sell them; the skills shop's never-tired reset
// gives them back.
#include "game/progress/keys.hpp"
#include "game/screen/saved_fields.hpp"

namespace eng {
class PrefStore;
}

namespace game {

inline constexpr const eng::FloatKey* bought_stat_keys[] = {&keys::boughtHealth, &keys::boughtEnergy, &keys::boughtResist,
                                                            &keys::boughtDamage, &keys::boughtSpeed};

// Fills a screen's boughtHealth … boughtSpeed and Upgrades from the save.
template <class Screen>
void read_bought_stats(const eng::PrefStore& prefs, Screen& s) {
  read_saved(prefs, {{keys::boughtHealth, &s.boughtHealth},
                     {keys::boughtEnergy, &s.boughtEnergy},
                     {keys::boughtResist, &s.boughtResist},
                     {keys::boughtDamage, &s.boughtDamage},
                     {keys::boughtSpeed, &s.boughtSpeed},
                     {keys::Upgrades, &s.Upgrades}});
}

// Gives back every coin spent in the stats shop and clears what it sold, in one flush. Returns the
// coins given back.
float refund_bought_stats(eng::PrefStore& prefs);

}  // namespace game
