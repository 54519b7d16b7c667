#pragma once
// Giving level points back. Points are an int key, so the coin refund does not serve; like it, this
// gives back in one save flush, together with undoing what the points bought.
#include <cstdint>
#include <functional>

namespace eng {
class PrefStore;
}

namespace game {

// Adds `spent` (what was paid for what `undo` takes back; nothing when not positive) to the unspent
// points, kept within the save's range, runs `undo` and flushes. Returns the points given back.
int refund_level_points(eng::PrefStore& prefs, int64_t spent, const std::function<void(eng::PrefStore&)>& undo);

}  // namespace game
