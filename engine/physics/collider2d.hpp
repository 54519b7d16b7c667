#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

// A collider: one logical shape (one or more Box2D fixtures) on the body it belongs to — the
// Rigidbody2D on its object or on the nearest ancestor with one; with none above, a static body of
// its own at the object's transform. Placement follows the object's offset from that body's object
// and its scale (a negative x scale mirrors it).
//
// Disabling the component, deactivating or removing the object takes its fixtures away, which ends
// its contacts with end callbacks; enabling builds them again. Changing the shape, the offset or
// the transform rebuilds the fixtures without ending contacts that still touch after the next step.
// Friction defaults to 0: a runner moved by setting its velocity keeps that speed on the ground
// and does not stick to walls; give ground or crates friction in their data where it matters.
class Collider2D : public Component {
  ENG_COMPONENT(Collider2D)
 public:
  Collider2D();
  ~Collider2D() override;

  bool is_trigger() const { return is_trigger_; }
  void set_is_trigger(bool t);  // contacts end and begin again as the new kind
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o);
  float friction() const { return friction_; }
  void set_friction(float f);
  float bounciness() const { return bounciness_; }
  void set_bounciness(float b);

  // The Rigidbody2D this collider belongs to; null for one with a static body of its own, and while
  // it has no fixtures.
  Rigidbody2D* attached_body() const { return attached_; }
  // Order of creation, for deterministic ordering of queries and contacts.
  uint64_t creation_index() const { return creation_index_; }
  // In the world now: enabled, its object active, fixtures built.
  bool in_world() const { return world_ != nullptr; }
  size_t fixture_count() const { return fixtures_.size(); }

  // Adapter internals.
  virtual void build_shapes(ShapeBuilder& b) const = 0;  // the fixtures, in the body's frame
  bool wants_fixtures() const { return wants_; }         // between on_enable and on_disable
  void rebuild();        // shape or placement changed; contacts that touch again carry on
  void drop_fixtures();  // fixtures (and a static body of its own) go; their contacts end
  void forget_world();   // the world is going away (scene change)
  void rejoin_world();   // rebuild in the object's current scene
  int touching_pairs = 0;  // pairs of colliders it is in now (kept by the world)

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_transform_changed() override;
  void on_layer_changed() override;

 protected:
  void shape_changed() { rebuild(); }  // derived setters call this

 private:
  void build();
  void reset_contact_materials();

  bool is_trigger_ = false;
  Vec2 offset_;
  float friction_ = 0;
  float bounciness_ = 0;

  uint64_t creation_index_;
  bool wants_ = false;
  PhysicsWorld* world_ = nullptr;  // set while built
  Rigidbody2D* attached_ = nullptr;
  b2Body* own_body_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  // Placement the fixtures were built with, in the body's frame.
  Vec2 frame_t_;
  float frame_rot_ = 0;
  Vec2 frame_scale_{1, 1};
};

}  // namespace eng
