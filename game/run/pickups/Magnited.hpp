#pragma once
// Flies a pick-up to the hero once the hero's magnet field has caught it. The pick-up enables it;
// from then on it keeps following, also after the magnet has run out.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Magnited : public eng::Component {
  ENG_COMPONENT(Magnited)
 public:
  eng::Ref<eng::GameObject> target;  // the hero, found when first enabled
  eng::Ref<eng::Rigidbody2D> rb;     // the pick-up's (kinematic) body
  float speed = 0;                   // units per second
  eng::Vec2 moveDirection;           // the last velocity set

  void on_enable() override;
  void update() override;
};

}  // namespace game
