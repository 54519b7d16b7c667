#pragma once
// A death zone below the course: the hero falling in ends the run on the game-over panel (no
// revive); course objects tagged "Enemy1" or "Mud" are sent back to their respawn markers.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Dead : public eng::Component {
  ENG_COMPONENT(Dead)
 public:
  eng::Ref<eng::GameObject> respawn;   // for "Enemy1"
  eng::Ref<eng::GameObject> respawn2;  // for "Mud"
  eng::Ref<eng::GameObject> Grasshopper;
  eng::Ref<eng::GameObject> GameOver;
  eng::Ref<eng::GameObject> pause;
  eng::Ref<eng::GameObject> distance;
  eng::Ref<eng::GameObject> coins;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
