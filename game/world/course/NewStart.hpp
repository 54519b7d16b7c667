#pragma once
// A restart gate: the hero running in is moved back to a respawn point, a wall opens and the resist
// switch and the flies come on.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class NewStart : public eng::Component {
  ENG_COMPONENT(NewStart)
 public:
  eng::Ref<eng::GameObject> respawn;
  eng::Ref<eng::GameObject> Wall;
  eng::Ref<eng::GameObject> Resisit;
  eng::Ref<eng::GameObject> Flies;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
