#pragma once
#include "engine/physics/collider2d.hpp"

namespace eng {

enum class CapsuleDirection { vertical, horizontal };

// A capsule filling `size` (units): for "vertical", round ends of radius size.x / 2 at the top and
// bottom; for "horizontal", of radius size.y / 2 at the sides. When the length is no more than the
// width it is a circle of that radius. Built as a box and two circles, one logical collider.
class CapsuleCollider2D : public Collider2D {
  ENG_COMPONENT(CapsuleCollider2D)
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);
  CapsuleDirection direction() const { return direction_; }
  void set_direction(CapsuleDirection d);

  void build_shapes(ShapeBuilder& b) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection direction_ = CapsuleDirection::vertical;
};

}  // namespace eng
