#pragma once
// Makes the hero run by itself: every physics step it presses the on-screen right button for one
// step, so the "Horizontal" axis climbs to the button's value and stays there.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AxisTouchButton;
class GameObject;
}  // namespace eng

namespace game {

class Runner : public eng::Component {
  ENG_COMPONENT(Runner)
 public:
  eng::Ref<eng::GameObject> goRight;  // the object named "RightButton", found at creation

  void awake() override;
  void fixed_update() override;

 private:
  eng::Ref<eng::AxisTouchButton> button_;  // resolved once with goRight
};

}  // namespace game
