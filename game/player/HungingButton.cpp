/*
 * Flips one flag per OnPress call, so a second call restores the first state.
 */
#include "game/player/HungingButton.hpp"

#include "engine/core/describe.hpp"

namespace game {

ENG_DESCRIBE(HungingButton) { c.field("pushed", &HungingButton::pushed).op("OnPress", &HungingButton::OnPress); }

void HungingButton::OnPress() { pushed = !pushed; }

}  // namespace game
