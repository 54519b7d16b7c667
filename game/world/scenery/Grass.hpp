#pragma once
// Small movers of the scenery. Grass slides sideways as the on-screen left and right controls
// push it; HZ creeps toward the hero while an enemy is near it.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Grass : public eng::Component {
  ENG_COMPONENT(Grass)
 public:
  static constexpr float full_speed = 125;  // units/s at full axis: 10 m/s at 12.5 units a metre

  float directionX = 0;
  eng::Ref<eng::Rigidbody2D> rb;

  void awake() override;
  void update() override;
};

class HZ : public eng::Component {
  ENG_COMPONENT(HZ)
 public:
  static constexpr float reach = 100;  // units: 8 m

  eng::Ref<eng::GameObject> enemy;
  eng::Ref<eng::GameObject> player;
  float Range = 0;
  float Speed = 0;

  void awake() override;
  void update() override;
};

}  // namespace game
