/*
 * Two button operations, each a direct scene change: "Shop" goes to scenes::MainShop and "Play" to
 * scenes::Game.
 */
#include "game/shops/navigation/Goshop.hpp"

#include "engine/core/describe.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/screen/go_to.hpp"

namespace game {

ENG_DESCRIBE(Goshop) { c.op("Shop", &Goshop::Shop).op("Play", &Goshop::Play); }

void Goshop::Shop() { go_to_scene(*this, scenes::MainShop); }
void Goshop::Play() { go_to_scene(*this, scenes::Game); }

}  // namespace game
