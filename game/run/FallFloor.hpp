#pragma once
// The floor under every course: a hero that falls this far below the ground has left the world,
// so the run ends there (game over, no revive) and the hero stops falling. Death zones in the
// course end most falls sooner; this one catches whatever they miss.
#include "engine/core/component.hpp"

namespace game {

class FallFloor : public eng::Component {
  ENG_COMPONENT(FallFloor)
 public:
  float Floor = -1000;  // world height, in units; the ground runs near 0

  void fixed_update() override;

 private:
  bool ended_ = false;
};

}  // namespace game
