#pragma once
// Makes its body fall faster than it rises: an extra (fall − 1) × the
// gravity it feels (the world's, times its gravity scale) each frame while it falls.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class BetterJump : public eng::Component {
  ENG_COMPONENT(BetterJump)
 public:
  float fall = 2.5f;
  eng::Ref<eng::Rigidbody2D> rb;  // its object's body, found at creation

  void awake() override;
  void update() override;
};

}  // namespace game
