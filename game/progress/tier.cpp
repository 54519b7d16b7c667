#include "game/progress/tier.hpp"

#include "engine/prefs/pref_store.hpp"

namespace game {

bool tier_bought(const eng::PrefStore& prefs, std::string_view key) {
  // The default 0 reads as "not bought"; a key stored as int reads as the default too.
  return prefs.get_float(key, 0.f) == 1.f;
}

std::string tier_key(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace game
