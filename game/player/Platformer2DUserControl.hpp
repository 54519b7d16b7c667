#pragma once
// The input bridge: every physics step it hands the virtual "Horizontal" axis and the crouch key
// to the controller's Move.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class PlatformerCharacter2D;

class Platformer2DUserControl : public eng::Component {
  ENG_COMPONENT(Platformer2DUserControl)
 public:
  eng::Ref<PlatformerCharacter2D> m_Character;
  bool m_Jump = false;  // the virtual "Jump" button was pressed since the last physics step

  void awake() override;
  void update() override;
  void fixed_update() override;
};

}  // namespace game
