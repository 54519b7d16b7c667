#pragma once
// A trigger area that switches a scene object on when the hero runs into it.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class MapActivator : public eng::Component {
  ENG_COMPONENT(MapActivator)
 public:
  eng::Ref<eng::GameObject> Part;

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
