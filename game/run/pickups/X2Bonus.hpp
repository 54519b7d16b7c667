#pragma once
// The double-reward pick-up: the hero touching it starts the run counter's bonus, or restarts its
// time when it is already on. The magnet field draws it in from magnet level 4.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DistanceCalculator1;
class Magnited;

class X2Bonus : public eng::Component {
  ENG_COMPONENT(X2Bonus)
 public:
  eng::Ref<game::DistanceCalculator1> DistanceCalculator1;  // found on contact
  eng::Ref<game::Magnited> Magnited;
  int MagnetUpgrades = 0;  // read at creation

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
