#include "engine/core/registry.hpp"
#include "game/register_game.hpp"

namespace game {

void register_attack_classes(eng::ClassRegistry&) {}

}  // namespace game
