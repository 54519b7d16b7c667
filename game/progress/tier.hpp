#pragma once
#include <string>
#include <string_view>

namespace eng {
class PrefStore;
}

namespace game {

// A tier flag is a float key written with 1 when the tier is bought. Only exactly 1 counts: 0,
// absence, 2 or 0.999 all mean "not bought".
bool tier_bought(const eng::PrefStore& prefs, std::string_view key);

// The key of tier `n` (1 … 25) of a stat family: tier_key(keys::HealthTierPrefix, 13) is "hp13".
std::string tier_key(std::string_view prefix, int n);

}  // namespace game
