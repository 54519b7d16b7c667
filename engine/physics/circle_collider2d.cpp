/*
 * Makes one circle fixture from the radius and the collider's frame, and rebuilds it through the
 * base class when the radius changes.
 */
#include "engine/physics/circle_collider2d.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/physics_internal.hpp"

namespace eng {

ENG_DESCRIBE(CircleCollider2D) {
  c.base<Collider2D>().property("radius", &CircleCollider2D::radius, &CircleCollider2D::set_radius,
                                {0, limits::extent});
}

void CircleCollider2D::set_radius(float r) {
  if (r == radius_) return;
  radius_ = r;
  shape_changed();
}

void CircleCollider2D::build_shapes(ShapeBuilder& b) const {
  const phys::ColliderFrame& f = b.frame();
  // A circle cannot stretch, so one radius_scale replaces the per-axis scale.
  b.add_circle(f.apply(offset()), radius_ * f.radius_scale());
}

}  // namespace eng
