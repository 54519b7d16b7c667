/*
 * Makes the avalanche and the level manager known to the engine's class registry.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/world/chase/Avalanche.hpp"
#include "game/world/chase/LvlManager.hpp"

namespace game {

void register_chase_classes(eng::ClassRegistry& r) {
  r.add<Avalanche>();
  r.add<LvlManager>();
}

}  // namespace game
