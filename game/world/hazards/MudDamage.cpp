/*
 * Describes the mud marker to the engine with no fields, since it holds no state.
 */
#include "game/world/hazards/MudDamage.hpp"

#include "engine/core/describe.hpp"

namespace game {

ENG_DESCRIBE(MudDamage) {}

}  // namespace game
