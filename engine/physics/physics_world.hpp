#pragma once
#include <memory>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/simulation.hpp"

class b2World;

namespace eng {

class Collider2D;
class Rigidbody2D;
class Scene;

// Game units ↔ Box2D metres.
constexpr float units_per_metre = 100.f;

// The scene's Box2D world. Contacts that begin or end during a step, or when a collider is
// disabled or removed, are queued and delivered to both sides by dispatch_contacts(), in the order
// they happened.
//
// Delivery: for a begin or end between colliders A and B, every component of A's object, then of
// A's body's object when that is another object, gets on_trigger_enter/exit (either is a trigger)
// or on_collision_enter/exit with `other` = B; then the same for B with `other` = A. Every enter is
// matched by one exit, also when a side is disabled, deactivated or removed (its components get
// the exit too, so contact counts stay balanced). A side whose collider has been removed is
// skipped. Nothing is delivered while the scene tears down.
class PhysicsWorld final : public SceneSimulation {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Scene& scene() const { return *scene_; }
  b2World& world() { return *world_; }
  Vec2 gravity() const { return gravity_; }  // units/s², (0, -9.81) unless the scene says otherwise
  void set_gravity(Vec2 g);

  void step(float dt) override;       // bodies' before_step, the Box2D step, bodies' after_step, dispatch
  void dispatch_contacts() override;  // deliver queued begin/end callbacks

  // Colliders overlapping the shape, triggers included, whose object's layer is in the mask.
  // `out` is cleared first; returns it. Each collider once, in creation order.
  std::vector<Collider2D*>& overlap_box(Vec2 centre, Vec2 size, float angle_degrees, LayerMask mask,
                                        std::vector<Collider2D*>& out);
  std::vector<Collider2D*>& overlap_circle(Vec2 centre, float radius, LayerMask mask, std::vector<Collider2D*>& out);

  size_t body_count() const;      // Rigidbody2D bodies in this world
  size_t touching_pairs() const;  // pairs of colliders touching now

  // Adapter internals (Rigidbody2D, Collider2D).
  void register_body(Rigidbody2D& b);
  void unregister_body(Rigidbody2D& b);
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  Scene* scene_;
  Vec2 gravity_{0, -9.81f};
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
