#pragma once
// A falling piece: it drops until it lands on something untagged (the ground, a settled piece)
// and a second later stops being a body at all, so it stays exactly where it came to rest.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class BecomeStableInTime : public eng::Component {
  ENG_COMPONENT(BecomeStableInTime)
 public:
  eng::Ref<eng::Rigidbody2D> rb;

  void awake() override;
  void on_collision_enter(eng::Collider2D& other) override;
  void Destroyer();  // invoked by name, 1 s after landing
};

}  // namespace game
