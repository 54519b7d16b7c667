#pragma once
#include "engine/prefs/pref_key.hpp"

namespace eng {
class PrefStore;
}

namespace game {

// A tier flag is a float key written with 1 when the tier is bought. Only exactly 1 counts: 0,
// absence, 2 or 0.999 all mean "not bought".
bool tier_bought(const eng::PrefStore& prefs, const eng::FloatKey& key);

}  // namespace game
