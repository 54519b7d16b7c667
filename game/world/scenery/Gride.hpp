#pragma once
// Keeps its object on a grid of `cell_size`: every frame it snaps to the nearest grid point, an
// exact half going to the even neighbour.
#include "engine/core/component.hpp"

namespace game {

class Gride : public eng::Component {
  ENG_COMPONENT(Gride)
 public:
  float cell_size = 12.5f;    // 1 m at 12.5 units a metre
  float x = 0, y = 0, z = 0;  // the last snapped position

  void update() override;
  // v snapped to the grid of `cell`; halves go to the even multiple (5 on a grid of 2 → 4).
  static float snap(float v, float cell);
};

}  // namespace game
