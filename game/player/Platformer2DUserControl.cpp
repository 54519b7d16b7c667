/*
 * Samples the jump press per frame, and the axis and crouch key per physics step, then passes all
 * three to Move. A press shows for one frame only, so reading it in fixed_update could miss it.
 */
#include "game/player/Platformer2DUserControl.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(Platformer2DUserControl) {
  c.field("m_Character", &Platformer2DUserControl::m_Character).field("m_Jump", &Platformer2DUserControl::m_Jump);
}

void Platformer2DUserControl::awake() { m_Character = object().get_component<PlatformerCharacter2D>(); }

void Platformer2DUserControl::update() {
  // Latched until the next physics step, even when several frames pass between steps.
  if (!m_Jump) m_Jump = engine().virtual_input().button_down(input::Jump);
}

void Platformer2DUserControl::fixed_update() {
  const bool crouch = engine().input().key(eng::Key::left_ctrl);
  const float move = engine().virtual_input().axis(input::Horizontal);
  if (PlatformerCharacter2D* c = m_Character.get()) c->Move(move, crouch, m_Jump);
  // Cleared even without a character, so a press is offered to one step at most.
  m_Jump = false;
}

}  // namespace game
