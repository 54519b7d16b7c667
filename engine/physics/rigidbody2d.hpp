#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;

namespace eng {

enum class BodyType { dynamic_body, kinematic_body, static_body };

// Constraints: the adapter enforces the position freezes itself (Box2D has none).
struct Constraints {
  static constexpr int none = 0, freeze_x = 1, freeze_y = 2, freeze_rotation = 4;
};

// A 2D rigid body in game units (the adapter converts to Box2D metres: 100 units = 1 m).
// Its colliders are the Collider2D components on its object and on descendants without a body of
// their own. The body follows the object's transform when code sets it, and the object follows the
// body after every physics step.
class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)
 public:
  ~Rigidbody2D() override;

  BodyType body_type() const { return type_; }
  void set_body_type(BodyType t);
  float mass() const { return mass_; }
  void set_mass(float m);
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float g);
  float linear_drag() const { return linear_drag_; }
  void set_linear_drag(float d);
  int constraints() const { return constraints_; }
  void set_constraints(int c);
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_s);
  float rotation() const;  // degrees
  void set_rotation(float degrees);
  Vec2 position() const;
  void add_force(Vec2 f);      // units·mass/s², applied over the next physics step
  void add_impulse(Vec2 i);    // changes velocity by i ÷ mass at once
  bool simulated() const;

  // Adapter internals.
  b2Body* body() const { return body_; }
  void rebuild_fixtures();     // a collider of this body changed shape or was added/removed
  void after_step();           // enforce position freezes, copy the pose to the object
  void before_step();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_transform_changed() override;

 private:
  int type_int() const { return static_cast<int>(type_); }
  BodyType type_ = BodyType::dynamic_body;
  float mass_ = 1;
  float gravity_scale_ = 1;
  float linear_drag_ = 0;
  int constraints_ = Constraints::none;
  Vec2 frozen_position_;
  b2Body* body_ = nullptr;
  Vec2 pending_velocity_;  // set before the body exists
};

}  // namespace eng
