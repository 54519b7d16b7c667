#include "game/world/scenery/Gride.hpp"

#include <cmath>

#include "engine/core/describe.hpp"

namespace game {

ENG_DESCRIBE(Gride) {
  c.field("cell_size", &Gride::cell_size).field("x", &Gride::x).field("y", &Gride::y).field("z", &Gride::z);
}

float Gride::snap(float v, float cell) {
  if (cell == 0 || !std::isfinite(cell)) return v;  // no grid to snap to: leave it where it is
  const double q = double(v) / cell;
  double n = std::floor(q);
  const double rest = q - n;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(n, 2.0) != 0)) n += 1;
  return static_cast<float>(n * cell);
}

void Gride::update() {
  const eng::Vec2 p = object().position();
  x = snap(p.x, cell_size);
  y = snap(p.y, cell_size);
  z = 0;  // the world is flat: every object lies at depth 0
  if (x != p.x || y != p.y) object().set_position({x, y});
}

}  // namespace game
