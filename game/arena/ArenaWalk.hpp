#pragma once
// Walking in the arena: the hero does not run by itself there. The left and right arrow keys (and
// A) drive the virtual axis "Horizontal" as the on-screen left and right buttons do, rising at
// `responseSpeed` a second and returning to 0 once let go. A touch button held, or an axis set by
// a script, is left alone while no key is held.
#include "engine/core/component.hpp"

namespace game {

class ArenaWalk : public eng::Component {
  ENG_COMPONENT(ArenaWalk)
 public:
  float responseSpeed = 6;
  float returnToCentreSpeed = 6;

  void update() override;
  void on_disable() override;

 private:
  bool driving_ = false;  // a key moved the axis and it has not yet come back to 0
};

}  // namespace game
