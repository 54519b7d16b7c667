/*
 * Adds the three component classes declared directly under game/world; mobs and scenery have
 * register functions of their own.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/world/CameraFollow.hpp"
#include "game/world/DestroyInXSeconds.hpp"
#include "game/world/Parallax.hpp"

namespace game {

void register_world_classes(eng::ClassRegistry& r) {
  r.add<DestroyInXSeconds>();
  r.add<Parallax>();
  r.add<CameraFollow>();
}

}  // namespace game
