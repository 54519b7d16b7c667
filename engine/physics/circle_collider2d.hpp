#pragma once
#include "engine/physics/collider2d.hpp"

namespace eng {

// A circle of `radius` (units) round the collider's offset; the object's larger scale axis scales it.
class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void set_radius(float r);

  void build_shapes(ShapeBuilder& b) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
