/*
 * Takes the level points from the save once, at start, with the field's own value as the default,
 * and puts them in PointsT when that is set.
 */
#include "game/progression/stats_screen/LvlBaseStats.hpp"

#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(LvlBaseStats) { c.field("lvlpoints", &LvlBaseStats::lvlpoints).field("PointsT", &LvlBaseStats::PointsT); }

void LvlBaseStats::start() {
  lvlpoints = engine().prefs().get<int>(keys::lvlpoints, lvlpoints);
  if (eng::Text* t = PointsT.get()) t->set_text(std::to_string(lvlpoints));
}

}  // namespace game
