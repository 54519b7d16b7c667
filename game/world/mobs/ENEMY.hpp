#pragma once
// A mob that drifts straight at the hero at a steady speed, through everything in its way. It has
// no contact effect of its own; what it carries (a hazard, a sprite) does the harm.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class ENEMY : public eng::Component {
  ENG_COMPONENT(ENEMY)
 public:
  float speed = 37.5f;  // units/s: 3 m/s at 12.5 units a metre, the hero's own scale
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::Rigidbody2D> rb;

  void awake() override;
  void update() override;
};

// Turns toward `target` and, once it is within `distance`, closes in on it.
class Enemy2 : public eng::Component {
  ENG_COMPONENT(Enemy2)
 public:
  eng::Ref<eng::GameObject> target;
  float speed = 37.5f;   // units/s: 3 m/s
  float distance = 375;  // units: 30 m

  void start() override;
  void update() override;
};

}  // namespace game
