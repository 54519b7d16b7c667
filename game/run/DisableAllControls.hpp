#pragma once
// The finishing trigger of a course (the tutorial's end): whatever touches it ends the course. The
// camera stops following, the action buttons go, and five seconds later the stats screen loads.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class DisableAllControls : public eng::Component {
  ENG_COMPONENT(DisableAllControls)
 public:
  eng::Ref<eng::GameObject> Camera;
  eng::Ref<eng::GameObject> Jump;
  eng::Ref<eng::GameObject> Slide;
  eng::Ref<eng::GameObject> Dash;
  eng::Ref<eng::GameObject> Skip;  // may be empty

  // Invoked by name 5 s after the course ends.
  void LoadShop();

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
