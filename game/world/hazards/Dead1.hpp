#pragma once
// A death zone that restarts the run: the hero falling in loads "Game1"; course objects tagged
// "Enemy1" or "Mud" are sent back to their respawn markers.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Dead1 : public eng::Component {
  ENG_COMPONENT(Dead1)
 public:
  eng::Ref<eng::GameObject> respawn;   // for "Enemy1"
  eng::Ref<eng::GameObject> respawn2;  // for "Mud"

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
