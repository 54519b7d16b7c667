#pragma once
// An animated pop-up window, opened by activating its object. It plays "PopUp" as it opens and
// "PopDown" as it closes; its close button is locked during both (0.35 s each), so a window can
// neither be shut while it grows nor pressed twice while it shrinks.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
class Button;
}  // namespace eng

namespace game {

class PopUpWindowScript : public eng::Component {
  ENG_COMPONENT(PopUpWindowScript)
 public:
  static constexpr float AnimationSeconds = 0.35f;

  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::Button> CloseButton;

  void on_enable() override;
  void Close();
  void EnableButton();
  void Disable();
};

}  // namespace game
