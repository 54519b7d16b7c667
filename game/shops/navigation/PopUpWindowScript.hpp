#pragma once
// An animated pop-up window, opened by activating its object. It plays "PopUp" as it opens and
// "PopDown" as it closes; its close button is locked during both (0.35 s each), so a window can
// neither be shut while it grows nor pressed twice while it shrinks.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
class Button;
class GameObject;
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

  // Opened again while it is still closing (its object still active): it grows back and stays.
  void reopen() { on_enable(); }
  bool closing() const { return closing_; }

 private:
  bool closing_ = false;
};

// Opens a window: activates its object, or, when its pop-up is still shrinking from a close, opens
// it again instead of letting the pending close shut it.
void open_pop_up(eng::GameObject& window);

}  // namespace game
