#pragma once
// A slowing zone (deep grass, sticky sap): the hero runs through it at 70 instead of 125, its run
// animation at half speed; leaving it restores the run, and the zone is used up.
#include "engine/core/component.hpp"

namespace game {

class Slower : public eng::Component {
  ENG_COMPONENT(Slower)
 public:
  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;

 private:
  // The hero's colliders inside: it swaps its standing and sliding capsules on a slide, and the
  // swap is not a way out of the zone.
  int inside_ = 0;
};

}  // namespace game
