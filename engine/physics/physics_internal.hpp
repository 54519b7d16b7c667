#pragma once
// Adapter internals shared by the world, bodies and colliders. Only engine/physics includes this.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/limits.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/contact_table.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

class GameObject;
class PhysicsSettings;

namespace phys {

constexpr float pi = 3.14159265358979f;
constexpr float rad_per_degree = pi / 180.f;

// Whatever reaches Box2D is finite and inside the world: data and scripts are checked when read,
// and values made at run time are held here, so a runaway number can never trip Box2D's asserts.
// A NaN becomes 0; anything else is clamped to ±limit.
inline float held(float v, float limit) { return std::isnan(v) ? 0.f : std::clamp(v, -limit, limit); }
inline b2Vec2 to_b2(Vec2 v) {
  return {held(v.x, limits::world) / units_per_metre, held(v.y, limits::world) / units_per_metre};
}
// Degrees to radians, turned into one revolution first so huge angles keep their precision.
inline float to_b2_angle(float degrees) {
  return std::isfinite(degrees) ? std::fmod(degrees, 360.f) * rad_per_degree : 0.f;
}
inline Vec2 from_b2(const b2Vec2& v) { return {v.x * units_per_metre, v.y * units_per_metre}; }
inline float to_metres(float units) { return units / units_per_metre; }

// Box2D keeps a thin skin round polygons; boxes are built that much smaller so that their outside
// is the size the data asks for.
constexpr float skin_units = b2_polygonRadius * units_per_metre;
// The smallest half extent or radius a shape is built with (a zero size would be degenerate).
constexpr float min_extent_units = 0.05f;

Collider2D* collider_of(const b2Fixture* f);

// Where a collider's own coordinates land in its body's frame (game units):
// body(p) = t + R(rot) · (scale ∘ p). Built from the local transforms between the collider's object
// and the body's object, so it does not drift as the body travels far from the origin.
struct ColliderFrame {
  Vec2 t;
  float rot = 0;  // degrees
  Vec2 scale{1, 1};
  Vec2 apply(Vec2 p) const { return t + rotate({p.x * scale.x, p.y * scale.y}, rot); }
  float radius_scale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
  bool same_as(const ColliderFrame& o) const;
};

// The frame of `collider_object` in the body of `body_object` (null: a body at the collider
// object's own pose).
ColliderFrame frame_in(const GameObject& collider_object, const GameObject* body_object);

}  // namespace phys

// Collects a collider's shapes as fixtures on its body.
class ShapeBuilder {
 public:
  ShapeBuilder(b2Body& body, Collider2D& collider, const phys::ColliderFrame& frame, std::vector<b2Fixture*>& out);
  const phys::ColliderFrame& frame() const { return frame_; }
  void add(const b2Shape& shape);  // shape in body-frame metres

  // Helpers in game units, in the body's frame (see frame().apply for the collider's points).
  // A box of half extents (hx, hy) turned by `degrees`, grown by `rounding` with round corners.
  void add_box(Vec2 centre, float hx, float hy, float degrees, float rounding = 0);
  void add_circle(Vec2 centre, float radius);

 private:
  b2Body* body_;
  Collider2D* collider_;
  phys::ColliderFrame frame_;
  std::vector<b2Fixture*>* out_;
};

// A begin or end between two colliders, queued until dispatch.
struct ContactEvent {
  bool begin = true;
  bool trigger = false;
  Ref<Collider2D> a, b;
  Ref<GameObject> a_body, b_body;  // the objects of their bodies, when those carry a Rigidbody2D
};

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
  PhysicsWorld* world = nullptr;
  const PhysicsSettings* settings = nullptr;
  std::vector<Rigidbody2D*> bodies;    // in the order they were created
  std::vector<Collider2D*> colliders;  // those with Box2D state in this world
  ContactTable pairs;
  // Pairs whose contacts ended during a rebuild, as (a, b) creation indices; settled after the
  // next step. Entries may have gone meanwhile.
  std::vector<std::pair<uint64_t, uint64_t>> held_pairs;
  std::vector<ContactPair> ending;  // scratch: pairs ended together, put in their order
  std::vector<ContactEvent> queue;
  std::vector<std::pair<int, size_t>> step_order;  // (depth, index into bodies), scratch
  int holding = 0;                                 // > 0 while fixtures are rebuilt: ends wait for the next step
  bool dispatching = false;

  // b2ContactListener
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // b2ContactFilter
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  ContactPair* find_pair(const Collider2D* a, const Collider2D* b);
  void add_pair(Collider2D* a, Collider2D* b, bool trigger);
  void erase_pair(const ContactPair& p);
  void end_in_order();  // ends the pairs in `ending`, earliest begun first
  void push_event(bool begin, const ContactPair& p);
  void settle_held();                      // after a step: held pairs that did not touch again end
  void release_held(const Collider2D& c);  // the collider's fixtures are gone for good
  void add_collider(Collider2D& c);
  void remove_collider(Collider2D& c);
};

// While alive, contacts that end are held rather than reported: fixtures are being rebuilt.
struct HoldContacts {
  explicit HoldContacts(PhysicsWorld& w) : impl(w.impl()) { ++impl.holding; }
  ~HoldContacts() { --impl.holding; }
  PhysicsWorld::Impl& impl;
};

}  // namespace eng
