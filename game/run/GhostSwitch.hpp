#pragma once
// The settings panel's ghost switch: turns the ghost of the best run on or off (GhostOn), at once
// in a run, and says which it is on its label.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class GhostSwitch : public eng::Component {
  ENG_COMPONENT(GhostSwitch)
 public:
  eng::Ref<eng::GameObject> Label;  // a Text: "Ghost: on" or "Ghost: off"

  void Toggle();  // the button
  void on_enable() override;

 private:
  void show();
};

}  // namespace game
