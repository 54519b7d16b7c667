#include "game/progress/tier.hpp"

#include "engine/prefs/pref_store.hpp"

namespace game {

bool tier_bought(const eng::PrefStore& prefs, const eng::FloatKey& key) {
  // The default 0 reads as "not bought"; a key stored as int reads as the default too.
  return prefs.get(key, 0.f) == 1.f;
}

}  // namespace game
