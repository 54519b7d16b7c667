#pragma once
// The stinging swarm: it hangs about its home point and chases the hero once the hero comes
// close, stinging at every new touch. `Fly` is one insect of it, which drifts down once set free.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class FliesCloud : public eng::Component {
  ENG_COMPONENT(FliesCloud)
 public:
  eng::Ref<eng::GameObject> target;  // the hero
  eng::Ref<eng::GameObject> fly;     // the swarm's home point
  float speed = 75;                  // units/s toward the hero: 3 m/s at 25 units a metre
  float speedtofly = 125;            // units/s back home: 5 m/s
  float distance = 50;               // units: 2 m; the hero closer than this is chased

  void start() override;
  void update() override;
  void on_collision_enter(eng::Collider2D& other) override;
};

class Fly : public eng::Component {
  ENG_COMPONENT(Fly)
 public:
  eng::Ref<eng::Rigidbody2D> rb;

  void awake() override;
  // Bound in the scene (an animation event, say); nothing in the code calls it.
  void FlyActivator();
};

}  // namespace game
