/*
 * Moves an object along the straight line to a target, scaling the offset down to the permitted
 * step.
 */
#include "game/world/mobs/steering.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void step_toward(eng::GameObject& o, eng::Vec2 target, float max_step) {
  const eng::Vec2 here = o.position();
  const eng::Vec2 to = target - here;
  const float d = to.length();
  // The zero test matters when max_step is negative: without it, a zero distance would reach the
  // division below.
  if (d <= max_step || d == 0) {
    o.set_position(target);
    return;
  }
  o.set_position(here + to * (max_step / d));
}

}  // namespace game
