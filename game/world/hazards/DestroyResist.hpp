#pragma once
// A switch in the course: when the hero passes, the mud stretch and its resist pick-up go, sand
// and a wall come in, and the knives go.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DestroyResist : public eng::Component {
  ENG_COMPONENT(DestroyResist)
 public:
  eng::Ref<eng::GameObject> Resist;
  eng::Ref<eng::GameObject> MudGround;
  eng::Ref<eng::GameObject> Sand;
  eng::Ref<eng::GameObject> Wall;
  eng::Ref<eng::GameObject> Knives;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
