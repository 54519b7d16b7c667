#pragma once
// Gives its object a constant upward velocity, every frame.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Jump : public eng::Component {
  ENG_COMPONENT(Jump)
 public:
  float jumpVelocity = 0;

  void awake() override;
  void update() override;

 private:
  eng::Ref<eng::Rigidbody2D> body_;
};

}  // namespace game
