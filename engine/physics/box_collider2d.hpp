#pragma once
#include "engine/physics/collider2d.hpp"

namespace eng {

// A box of `size` (units) centred on the collider's offset. `edge_radius` rounds the corners and
// grows the box by that much on every side.
class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);
  float edge_radius() const { return edge_radius_; }
  void set_edge_radius(float r);

  void build_shapes(ShapeBuilder& b) const override;

 private:
  Vec2 size_{1, 1};
  float edge_radius_ = 0;
};

}  // namespace eng
