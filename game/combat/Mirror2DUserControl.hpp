#pragma once
// The mirror controller's input bridge: the same virtual controls the hero reads, handed to
// MirrorCharacter2D every physics step (a jump press waits for the next step).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class MirrorCharacter2D;

class Mirror2DUserControl final : public eng::Component {
  ENG_COMPONENT(Mirror2DUserControl)
 public:
  eng::Ref<MirrorCharacter2D> m_Character;
  bool m_Jump = false;

  void awake() override;
  void update() override;
  void fixed_update() override;
};

}  // namespace game
