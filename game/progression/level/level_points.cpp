/*
 * Returns spent level points to the save and undoes what they bought, before a single flush.
 */
#include "game/progression/level/level_points.hpp"

#include <algorithm>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace game {

namespace {
constexpr int64_t most_points = 1'000'000;  // the range of lvlpoints in the save
}

int refund_level_points(eng::PrefStore& prefs, int64_t spent, const std::function<void(eng::PrefStore&)>& undo) {
  // Clamped before the addition, so a negative amount takes no points away and the sum cannot
  // overflow.
  const int64_t back = std::clamp<int64_t>(spent, 0, most_points);
  const int64_t held = std::max(0, prefs.get<int>(keys::lvlpoints, 0));
  prefs.set<int>(keys::lvlpoints, static_cast<int>(std::min(most_points, held + back)));
  if (undo) undo(prefs);
  prefs.flush();
  return static_cast<int>(back);
}

}  // namespace game
