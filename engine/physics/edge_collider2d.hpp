#pragma once
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace eng {

// A line through `points` (units, the collider's own coordinates, offset added): ground and walls.
// Solid from both sides and smooth where its segments meet (no catching on the joints). Points
// closer than one unit to the previous one are skipped; fewer than two points make no
// shape.
class EdgeCollider2D : public Collider2D {
  ENG_COMPONENT(EdgeCollider2D)
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(const std::vector<Vec2>& p);

  void build_shapes(ShapeBuilder& b) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
