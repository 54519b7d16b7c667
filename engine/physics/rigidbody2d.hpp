#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class BodyType { dynamic_body, kinematic_body, static_body };

// Constraints: the adapter enforces the position freezes itself (Box2D has none).
struct Constraints {
  static constexpr int none = 0, freeze_x = 1, freeze_y = 2, freeze_rotation = 4;
};

// The constraints as the field table reads and writes them: a list of names
// ["freeze_x", "freeze_y", "freeze_rotation"] (a plain int of the bits is read too).
struct ConstraintFlags {
  int bits = Constraints::none;
};

// A 2D rigid body in game units (the adapter converts to Box2D metres: 100 units = 1 m).
// Its colliders are the Collider2D components on its object and on descendants without a body of
// their own. The body follows the object's transform when code sets it (velocity is kept), and the
// object follows the body after every physics step. Every setter works before the body exists:
// the value is kept and applied when it is made.
//
// Dynamic bodies never sleep: Box2D stops updating the contacts of a sleeping body, and a hero
// standing still must keep hearing about what it touches. Bullet mode stays off; Box2D still sweeps
// dynamic bodies against static ones.
class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)
 public:
  Rigidbody2D() { hear_transform_changes(); }
  ~Rigidbody2D() override;

  BodyType body_type() const { return type_; }
  void set_body_type(BodyType t);
  float mass() const { return mass_; }
  void set_mass(float m);  // at least 0.0001
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float g);
  float linear_drag() const { return linear_drag_; }
  void set_linear_drag(float d);
  int constraints() const { return constraints_; }
  void set_constraints(int c);
  Vec2 velocity() const;  // units/s
  void set_velocity(Vec2 v);
  float angular_velocity() const;  // degrees/s
  void set_angular_velocity(float degrees_per_s);
  float rotation() const;  // degrees
  void set_rotation(float degrees);
  Vec2 position() const;
  void add_force(Vec2 f);    // units·mass/s², applied over the next physics step
  void add_impulse(Vec2 i);  // changes velocity by i ÷ mass at once (dynamic bodies only)
  bool simulated() const;    // the body exists and takes part in the simulation

  // Field table form of the constraints.
  ConstraintFlags constraint_flags() const { return {constraints_}; }
  void set_constraint_flags(ConstraintFlags f) { set_constraints(f.bits); }

  // Adapter internals.
  b2Body* body() const { return body_; }
  b2Body* ensure_body();    // makes the b2Body now (a collider may need it before on_enable)
  void rebuild_fixtures();  // rebuild every collider on this body
  void update_mass();       // after fixtures change: the body's mass stays `mass`
  void attach_collider(Collider2D& c);
  void detach_collider(Collider2D& c);
  const std::vector<Collider2D*>& attached_colliders() const { return colliders_; }
  void after_step();  // enforce position freezes, copy the pose to the object
  void before_step();
  void forget_world();  // the world is going away (scene change); keeps the velocity
  void rejoin_world();  // rebuild in the object's current scene

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_transform_changed() override;

 private:
  void destroy_body();
  void reattach(GameObject& o);

  BodyType type_ = BodyType::dynamic_body;
  float mass_ = 1;
  float gravity_scale_ = 1;
  float linear_drag_ = 0;
  int constraints_ = Constraints::none;
  Vec2 frozen_position_;  // metres, captured before each step
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  std::vector<Collider2D*> colliders_;
  // Kept until the body exists.
  Vec2 pending_velocity_;
  float pending_angular_ = 0;
  Vec2 pending_force_;
};

}  // namespace eng
