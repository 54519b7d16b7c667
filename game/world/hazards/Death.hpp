#pragma once
// A death zone like Dead that also knows "Mud1": the hero falling in ends the run on the
// game-over panel; "Enemy1" and "Mud" go back to respawn1, "Mud1" to respawn2.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Death : public eng::Component {
  ENG_COMPONENT(Death)
 public:
  eng::Ref<eng::GameObject> Grasshopper;
  eng::Ref<eng::GameObject> GameOver;
  eng::Ref<eng::GameObject> pause;
  eng::Ref<eng::GameObject> distance;
  eng::Ref<eng::GameObject> coins;
  eng::Ref<eng::GameObject> respawn1;  // for "Enemy1" and "Mud"
  eng::Ref<eng::GameObject> respawn2;  // for "Mud1"

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
