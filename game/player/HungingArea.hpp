#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

// A trigger area that shows an extra hold button while the hero is inside it.
class HungingArea : public eng::Component {
  ENG_COMPONENT(HungingArea)
 public:
  eng::Ref<eng::GameObject> HoldButton;

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;
};

}  // namespace game
