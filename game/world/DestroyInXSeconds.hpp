#pragma once
// Removes its object a set time after it was created (dust puffs, effects).
#include "engine/core/component.hpp"

namespace game {

class DestroyInXSeconds : public eng::Component {
  ENG_COMPONENT(DestroyInXSeconds)
 public:
  float DestroyAfter = 0;  // seconds of scaled time

  void awake() override;
  void Destroy();  // invoked by name ("Destroy") DestroyAfter seconds after creation
};

}  // namespace game
