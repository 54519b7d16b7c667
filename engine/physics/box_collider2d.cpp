/*
 * Turns a size and edge radius into one rounded box fixture, and has the base class rebuild it
 * when either value really changes.
 */
#include "engine/physics/box_collider2d.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/physics_internal.hpp"

namespace eng {

ENG_DESCRIBE(BoxCollider2D) {
  c.base<Collider2D>()
      .property("size", &BoxCollider2D::size, &BoxCollider2D::set_size, {0, 2 * limits::extent})
      .property("edge_radius", &BoxCollider2D::edge_radius, &BoxCollider2D::set_edge_radius, {0, limits::extent});
}

void BoxCollider2D::set_size(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  shape_changed();
}

void BoxCollider2D::set_edge_radius(float r) {
  if (r == edge_radius_) return;
  edge_radius_ = r;
  shape_changed();
}

void BoxCollider2D::build_shapes(ShapeBuilder& b) const {
  const phys::ColliderFrame& f = b.frame();
  // add_box takes half extents: size (2, 1) at scale (3, 1) gives 3 and 0.5. A mirrored scale
  // makes them negative here, and add_box takes the absolute value.
  b.add_box(f.apply(offset()), size_.x * f.scale.x / 2, size_.y * f.scale.y / 2, f.rot,
            edge_radius_ * f.radius_scale());
}

}  // namespace eng
