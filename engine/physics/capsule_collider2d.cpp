#include "engine/physics/capsule_collider2d.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "engine/physics/physics_internal.hpp"

namespace eng {

namespace {
constexpr float inset_units = 2 * phys::skin_units;  // 2 units: skin 1, slop 0.5, and a margin
}

namespace {
// Indexed by the enum's integer value, so the order must match CapsuleDirection.
const std::vector<std::string> direction_names{"vertical", "horizontal"};
}

template <>
struct FieldTraits<CapsuleDirection> {
  static constexpr const char* type = "enum";
  static void load(CapsuleDirection& v, const nlohmann::json& j, const LoadContext& c) {
    int i = static_cast<int>(v);
    detail::load_enum(i, j, c, direction_names);
    v = static_cast<CapsuleDirection>(i);
  }
  static void dump(const CapsuleDirection& v, nlohmann::json& out) {
    detail::dump_enum(static_cast<int>(v), out, direction_names);
  }
};

ENG_DESCRIBE(CapsuleCollider2D) {
  c.base<Collider2D>()
      .property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::set_size, {0, 2 * limits::extent})
      .property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::set_direction);
}

void CapsuleCollider2D::set_size(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  shape_changed();
}

void CapsuleCollider2D::set_direction(CapsuleDirection d) {
  if (d == direction_) return;
  direction_ = d;
  shape_changed();
}

void CapsuleCollider2D::build_shapes(ShapeBuilder& b) const {
  const phys::ColliderFrame& f = b.frame();
  const Vec2 centre = f.apply(offset());
  const float w = std::fabs(size_.x * f.scale.x), h = std::fabs(size_.y * f.scale.y);
  const bool vertical = direction_ == CapsuleDirection::vertical;
  const float radius = (vertical ? w : h) / 2;
  const float half_length = (vertical ? h : w) / 2 - radius;  // centre to the centre of a round end
  if (half_length <= phys::min_extent_units) {
    b.add_circle(centre, radius);
    return;
  }
  const Vec2 axis = rotate(vertical ? Vec2{0, 1} : Vec2{1, 0}, f.rot);
  // The straight middle is a box a little narrower than the round ends. At full width its corners
  // sit where the ends meet it, and a box corner against the corner of a step or ledge gives Box2D
  // a contact along one box's face: a flat floor under the capsule's edge that holds it in the air,
  // neither on the ground nor falling. Narrower, only the round ends can meet such a corner, and a
  // round end on a corner pushes along the line to its centre, so the capsule slides off it. The
  // inset is more than the polygon skin plus Box2D's slop, and never more than a quarter of the width.
  const float inset = std::min(inset_units, radius / 4);
  const float across = radius - inset;
  b.add_box(centre, vertical ? across : half_length, vertical ? half_length : across, f.rot);
  b.add_circle(centre + axis * half_length, radius);
  b.add_circle(centre - axis * half_length, radius);
}

}  // namespace eng
