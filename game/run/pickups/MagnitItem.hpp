#pragma once
// The magnet pick-up: switches the hero's magnet on, or restarts it. From double-reward level 4 a
// magnet taken while the bonus is on lasts twice as long, and a later magnet does not cut that short.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DistanceCalculator1;

class MagnitItem : public eng::Component {
  ENG_COMPONENT(MagnitItem)
 public:
  eng::Ref<game::DistanceCalculator1> DistanceCalculator1;  // found on contact
  int X2Upgrades = 0;                                       // read on contact

  void on_trigger_enter(eng::Collider2D& other) override;
};

}  // namespace game
