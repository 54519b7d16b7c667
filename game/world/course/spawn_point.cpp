/*
 * Puts the chosen template into the spawn point's own scene, then destroys the spawn point even if
 * nothing was chosen.
 */
#include "game/world/course/spawn_point.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace game {

void spawn_here_and_leave(eng::Component& spawn_point, const eng::Template* what) {
  eng::GameObject& here = spawn_point.object();
  if (what) here.scene().try_instantiate(*what, here.position(), 0);
  here.scene().destroy(here);
}

}  // namespace game
