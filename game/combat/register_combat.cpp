/*
 * Leaves the registry untouched: the function registers no classes.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"

namespace game {

void register_enemy_classes(eng::ClassRegistry&) {}

}  // namespace game
