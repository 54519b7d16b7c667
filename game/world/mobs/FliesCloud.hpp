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
  // The mobs were tuned in metres of 12.5 units each, the scale of the hero's own run speed.
  float speed = 37.5f;       // units/s toward the hero: 3 m/s
  float speedtofly = 62.5f;  // units/s back home: 5 m/s
  float distance = 25;       // units: 2 m; the hero at most this far is chased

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
