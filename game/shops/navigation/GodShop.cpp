/*
 * Binds the hub button's "GoSpeed" operation to a scene change that opens the scene dShop.
 */
#include "game/shops/navigation/GodShop.hpp"

#include "engine/core/describe.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/screen/go_to.hpp"

namespace game {

ENG_DESCRIBE(GodShop) { c.op("GoSpeed", &GodShop::GoSpeed); }

void GodShop::GoSpeed() { go_to_scene(*this, scenes::dShop); }

}  // namespace game
