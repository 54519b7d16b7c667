#include "engine/core/registry.hpp"
#include "game/register_game.hpp"

namespace game {

void register_hazard_classes(eng::ClassRegistry& r) { (void)r; }

}  // namespace game
