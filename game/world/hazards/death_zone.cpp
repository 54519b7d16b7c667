/*
 * Small helpers for zones that end a run; each one tolerates unset references, so a scene may
 * leave out a panel or a marker.
 */
#include "game/world/hazards/death_zone.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void set_shown(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (eng::GameObject* p = o.get()) p->set_active(shown);
}

void move_to_marker(eng::GameObject& o, const eng::Ref<eng::GameObject>& marker) {
  if (const eng::GameObject* m = marker.get()) o.set_position(m->position());
}

void end_run_in_zone(const eng::Ref<eng::GameObject>& hero, const eng::Ref<eng::GameObject>& game_over,
                     const eng::Ref<eng::GameObject>& coins, const eng::Ref<eng::GameObject>& distance,
                     const eng::Ref<eng::GameObject>& pause) {
  // The hero is only deactivated here, not destroyed as in SwampDie, so its object still exists
  // after the run ends.
  set_shown(hero, false);
  set_shown(game_over, true);
  set_shown(coins, false);
  set_shown(distance, false);
  set_shown(pause, false);
}

}  // namespace game
