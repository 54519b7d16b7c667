/*
 * Carries player input to MirrorCharacter2D: update catches the jump press, and fixed_update hands
 * it over with the horizontal axis and the crouch key.
 */
#include "game/combat/Mirror2DUserControl.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "game/combat/MirrorCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(Mirror2DUserControl) {
  c.field("m_Character", &Mirror2DUserControl::m_Character).field("m_Jump", &Mirror2DUserControl::m_Jump);
}

void Mirror2DUserControl::awake() { m_Character = object().get_component<MirrorCharacter2D>(); }

void Mirror2DUserControl::update() {
  // A press already caught is kept, not overwritten by a later frame without one, until
  // fixed_update uses it.
  if (!m_Jump) m_Jump = engine().virtual_input().button_down(input::Jump);
}

void Mirror2DUserControl::fixed_update() {
  const bool crouch = engine().input().key(eng::Key::left_ctrl);
  if (MirrorCharacter2D* c = m_Character.get())
    c->Move(engine().virtual_input().axis(input::Horizontal), crouch, m_Jump);
  m_Jump = false;
}

}  // namespace game
