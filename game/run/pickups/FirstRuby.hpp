#pragma once
// The tutorial's ruby: whatever touches it marks the tutorial as done.
#include "engine/core/component.hpp"

namespace game {

class FirstRuby : public eng::Component {
  ENG_COMPONENT(FirstRuby)
 public:
  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
