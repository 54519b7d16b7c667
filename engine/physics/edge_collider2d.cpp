#include "engine/physics/edge_collider2d.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/physics_internal.hpp"

namespace eng {

ENG_DESCRIBE(EdgeCollider2D) {
  c.base<Collider2D>().property("points", &EdgeCollider2D::points, &EdgeCollider2D::set_points,
                                {-limits::extent, limits::extent});
}

void EdgeCollider2D::set_points(const std::vector<Vec2>& p) {
  if (p == points_) return;
  points_ = p;
  shape_changed();
}

void EdgeCollider2D::build_shapes(ShapeBuilder& b) const {
  const phys::ColliderFrame& f = b.frame();
  std::vector<b2Vec2> v;
  v.reserve(points_.size());
  // Box2D needs neighbouring points clearly apart.
  const float min_gap = 2 * b2_linearSlop;
  for (Vec2 p : points_) {
    const Vec2 at = f.apply(p + offset());
    const b2Vec2 q = phys::to_b2({phys::held(at.x, limits::extent), phys::held(at.y, limits::extent)});
    if (!v.empty() && b2DistanceSquared(v.back(), q) <= min_gap * min_gap) continue;
    v.push_back(q);
  }
  if (v.size() < 2) return;
  // A Box2D chain collides on one side only (the right of its direction) and glides over its own
  // joints; one chain each way makes the line solid from both sides. A trigger only needs one.
  auto add_chain = [&](const std::vector<b2Vec2>& pts) {
    const b2Vec2 before = pts[0] + (pts[0] - pts[1]);
    const b2Vec2 after = pts.back() + (pts.back() - pts[pts.size() - 2]);
    b2ChainShape chain;
    chain.CreateChain(pts.data(), static_cast<int32>(pts.size()), before, after);
    b.add(chain);
  };
  add_chain(v);
  if (is_trigger()) return;
  std::reverse(v.begin(), v.end());
  add_chain(v);
}

}  // namespace eng
