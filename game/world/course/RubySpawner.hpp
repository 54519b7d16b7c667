#pragma once
// A ruby spawn point: when its section is created it places a ruby at `Chance` percent, then
// removes itself either way.
#include "engine/core/component.hpp"

namespace eng {
struct Template;
}

namespace game {

class RubySpawner : public eng::Component {
  ENG_COMPONENT(RubySpawner)
 public:
  const eng::Template* Ruby = nullptr;
  float Chance = 0;  // percent; each spawn point's own, set in its data

  void awake() override;
};

}  // namespace game
