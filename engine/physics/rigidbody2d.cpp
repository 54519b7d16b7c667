/*
 * Ties a game object to a Box2D body, in game units and degrees outside and metres and radians
 * inside. Settings and motion given before the body exists are kept in members, and ensure_body
 * hands them over when it creates the body. Around each world step, before_step and after_step
 * enforce the frozen axes, and after_step writes the body's pose back to the object;
 * on_transform_changed carries moves of the object the other way. Box2D derives mass from
 * fixtures, so update_mass restores the configured mass after changes that reset it.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_internal.hpp"

namespace eng {

using namespace phys;

namespace {
// Keeps the division by mass_ in add_impulse away from zero, whatever limits::mass_min is.
constexpr float min_mass = 0.0001f;
constexpr int all_constraints = Constraints::freeze_x | Constraints::freeze_y | Constraints::freeze_rotation;
// A name's index is cast straight to BodyType, so this order has to match the enum's.
const std::vector<std::string> body_type_names{"dynamic", "kinematic", "static"};
const std::vector<std::pair<int, const char*>> constraint_names{{Constraints::freeze_x, "freeze_x"},
                                                                {Constraints::freeze_y, "freeze_y"},
                                                                {Constraints::freeze_rotation, "freeze_rotation"}};

b2BodyType b2_type(BodyType t) {
  switch (t) {
    case BodyType::kinematic_body:
      return b2_kinematicBody;
    case BodyType::static_body:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}
}  // namespace

template <>
struct FieldTraits<BodyType> {
  static constexpr const char* type = "enum";
  static void load(BodyType& v, const nlohmann::json& j, const LoadContext& c) {
    int i = static_cast<int>(v);
    detail::load_enum(i, j, c, body_type_names);
    v = static_cast<BodyType>(i);
  }
  static void dump(const BodyType& v, nlohmann::json& out) {
    detail::dump_enum(static_cast<int>(v), out, body_type_names);
  }
};

// Loads either an integer of combined bits or a list of names, and writes names only. An empty
// list clears the constraints.
template <>
struct FieldTraits<ConstraintFlags> {
  static constexpr const char* type = "constraints";
  static void load(ConstraintFlags& v, const nlohmann::json& j, const LoadContext& c) {
    if (j.is_number_integer()) {
      const int bits = j.get<int>();
      if (bits < 0 || bits > all_constraints) c.fail("constraint bits must be 0 to 7, got " + brief_json(j));
      v.bits = bits;
      return;
    }
    if (!j.is_array()) c.fail("expected a list of freeze_x, freeze_y, freeze_rotation, got " + brief_json(j));
    v.bits = 0;
    for (const auto& n : j) {
      // Stays 0 when the entry is no string or matches no name, which is how the failure below is
      // detected. Naming a constraint twice is harmless.
      int bit = 0;
      for (const auto& [b, name] : constraint_names)
        if (n.is_string() && n.get<std::string>() == name) bit = b;
      if (!bit) c.fail("unknown constraint " + brief_json(n) + " (expected freeze_x, freeze_y, freeze_rotation)");
      v.bits |= bit;
    }
  }
  static void dump(const ConstraintFlags& v, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (const auto& [b, name] : constraint_names)
      if (v.bits & b) out.push_back(name);
  }
};

ENG_DESCRIBE(Rigidbody2D) {
  c.property("body_type", &Rigidbody2D::body_type, &Rigidbody2D::set_body_type)
      .property("mass", &Rigidbody2D::mass, &Rigidbody2D::set_mass, {limits::mass_min, limits::mass_max})
      .property("gravity_scale", &Rigidbody2D::gravity_scale, &Rigidbody2D::set_gravity_scale,
                {-limits::gravity_scale, limits::gravity_scale})
      .property("linear_drag", &Rigidbody2D::linear_drag, &Rigidbody2D::set_linear_drag)
      .property("constraints", &Rigidbody2D::constraint_flags, &Rigidbody2D::set_constraint_flags)
      .property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity, {-limits::speed, limits::speed})
      .property("angular_velocity", &Rigidbody2D::angular_velocity, &Rigidbody2D::set_angular_velocity,
                {-limits::speed, limits::speed})
      .readonly("simulated", &Rigidbody2D::simulated);
}

Rigidbody2D::~Rigidbody2D() { destroy_body(); }

// ---- settings ----------------------------------------------------------------------------------

void Rigidbody2D::set_body_type(BodyType t) {
  if (t == type_) return;
  type_ = t;
  if (!body_) return;
  // Box2D drops the body's contacts on a type change; those that still touch carry on.
  HoldContacts hold(*world_);
  body_->SetType(b2_type(t));
  // The same rule as allowSleep in ensure_body: dynamic bodies do not sleep. The two places have
  // to agree.
  body_->SetSleepingAllowed(t != BodyType::dynamic_body);
  body_->SetAwake(true);
  // SetType has just reset the mass from the fixtures. type_ is already the new type here, so a
  // body turned dynamic gets mass_ back and other types are skipped.
  update_mass();
}

void Rigidbody2D::set_mass(float m) {
  // NaN is caught separately because std::clamp would let it through.
  mass_ = std::isnan(m) ? min_mass : std::clamp(m, std::max(min_mass, limits::mass_min), limits::mass_max);
  update_mass();
}

void Rigidbody2D::set_gravity_scale(float g) {
  gravity_scale_ = held(g, limits::gravity_scale);
  if (body_) body_->SetGravityScale(gravity_scale_);
}

void Rigidbody2D::set_linear_drag(float d) {
  // held turns NaN into 0 and bounds the size; the clamp then raises negatives to 0, as a negative
  // drag would speed the body up.
  linear_drag_ = std::clamp(held(d, limits::value), 0.f, limits::value);
  if (body_) body_->SetLinearDamping(linear_drag_);
}

void Rigidbody2D::set_constraints(int c) {
  constraints_ = c & all_constraints;
  if (!body_) return;
  body_->SetFixedRotation(constraints_ & Constraints::freeze_rotation);
  update_mass();  // Box2D recomputes the mass from the fixtures here
  frozen_position_ = {body_->GetPosition().x, body_->GetPosition().y};
}

// Once a body exists its own velocity counts and the pending one is ignored, until forget_world
// fills it again.
Vec2 Rigidbody2D::velocity() const { return body_ ? from_b2(body_->GetLinearVelocity()) : pending_velocity_; }

// Clamped in game units before conversion: 500 units/s reaches Box2D as 5 m/s.
void Rigidbody2D::set_velocity(Vec2 v) {
  if (body_)
    body_->SetLinearVelocity(to_b2({held(v.x, limits::speed), held(v.y, limits::speed)}));
  else
    pending_velocity_ = {held(v.x, limits::speed), held(v.y, limits::speed)};
}

float Rigidbody2D::angular_velocity() const {
  return body_ ? body_->GetAngularVelocity() / rad_per_degree : pending_angular_;
}

// With rotation frozen the request becomes 0 whether or not a body exists. A pending value is
// clamped later, in ensure_body.
void Rigidbody2D::set_angular_velocity(float degrees_per_s) {
  if (constraints_ & Constraints::freeze_rotation) degrees_per_s = 0;
  if (body_)
    body_->SetAngularVelocity(held(degrees_per_s, limits::speed) * rad_per_degree);
  else
    pending_angular_ = degrees_per_s;
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() / rad_per_degree : object().rotation(); }

void Rigidbody2D::set_rotation(float degrees) { object().set_rotation(degrees); }  // the body follows

Vec2 Rigidbody2D::position() const { return body_ ? from_b2(body_->GetPosition()) : object().position(); }

// Forces given before the body exists add up and are applied once at its creation. With a body,
// 100 units of force on mass 2 is 1 N, an acceleration of 0.5 m/s² or 50 units/s².
void Rigidbody2D::add_force(Vec2 f) {
  if (type_ != BodyType::dynamic_body) return;
  if (body_)
    body_->ApplyForceToCenter(to_b2(f), true);
  else
    pending_force_ += f;
}

// Without a body the change of velocity is worked out here, using the mass set at that moment.
// Both paths agree: an impulse of 300 on mass 2 adds 150 units/s, or 1.5 m/s in Box2D.
void Rigidbody2D::add_impulse(Vec2 i) {
  if (type_ != BodyType::dynamic_body) return;
  if (body_)
    body_->ApplyLinearImpulseToCenter(to_b2(i), true);
  else
    pending_velocity_ += i / mass_;
}

bool Rigidbody2D::simulated() const { return body_ && body_->IsEnabled(); }

// ---- the Box2D body ----------------------------------------------------------------------------

b2Body* Rigidbody2D::ensure_body() {
  if (body_) return body_;
  world_ = &scene().physics();
  b2BodyDef d;
  d.type = b2_type(type_);
  d.position = to_b2(object().position());
  d.angle = to_b2_angle(object().rotation());
  d.linearVelocity = to_b2(pending_velocity_);
  d.angularVelocity = held(pending_angular_, limits::speed) * rad_per_degree;
  d.linearDamping = linear_drag_;
  d.gravityScale = gravity_scale_;
  d.fixedRotation = constraints_ & Constraints::freeze_rotation;
  d.allowSleep = type_ != BodyType::dynamic_body;
  d.bullet = false;
  // A body can be created while its object is inactive; it then exists but takes no part in steps
  // until on_enable.
  d.enabled = active_and_enabled();
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->world().CreateBody(&d);
  world_->register_body(*this);
  frozen_position_ = {d.position.x, d.position.y};
  // A b2BodyDef has no field for a force, so it is applied afterwards, then cleared so that a
  // later body does not receive it again.
  if (pending_force_ != Vec2{}) body_->ApplyForceToCenter(to_b2(pending_force_), true);
  pending_force_ = {};
  update_mass();
  return body_;
}

// Scales the fixtures' mass data to the configured total. With fixture masses 1 and 3, inertias 2
// and 6 and mass_ 2, the sum m is 4, the centre is weighted 1 to 3, and the inertia becomes 8 * (2
// / 4) = 4. The inertias can simply be added because Box2D gives each about the body's origin, as
// SetMassData expects. Fixtures without density do not count; if none has any, the centre is the
// origin and the inertia 0, so torques do not turn the body.
void Rigidbody2D::update_mass() {
  if (!body_ || type_ != BodyType::dynamic_body) return;
  // The shapes give the centre and the spread of the mass; the total is always `mass`.
  float m = 0, inertia = 0;
  b2Vec2 centre(0, 0);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() <= 0) continue;
    b2MassData fm;
    f->GetMassData(&fm);
    m += fm.mass;
    centre += fm.mass * fm.center;
    inertia += fm.I;
  }
  b2MassData md;
  md.mass = mass_;
  md.center = m > 0 ? (1.f / m) * centre : b2Vec2(0, 0);
  md.I = m > 0 ? inertia * (mass_ / m) : 0;
  body_->SetMassData(&md);
}

void Rigidbody2D::attach_collider(Collider2D& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void Rigidbody2D::detach_collider(Collider2D& c) { std::erase(colliders_, &c); }

void Rigidbody2D::rebuild_fixtures() {
  // A copy, so that colliders can detach and attach during the loop without disturbing it.
  const std::vector<Collider2D*> mine = colliders_;
  for (Collider2D* c : mine) c->rebuild();
}

// Colliders let go while the body is still there, and only then is it unregistered and destroyed.
// Clearing body_ makes a second call do nothing, as when the destructor follows on_destroy.
void Rigidbody2D::destroy_body() {
  if (!body_) return;
  const std::vector<Collider2D*> mine = colliders_;
  for (Collider2D* c : mine) c->drop_fixtures();  // ends their contacts and detaches them
  world_->unregister_body(*this);
  world_->world().DestroyBody(body_);
  body_ = nullptr;
  // A body goes with its object, after every collider on it has been disabled; nothing to rebuild.
}

// Called when the physics world is about to be freed, so the body is not destroyed here. Its
// velocities are saved in game units, and ensure_body starts the next body with them; the position
// comes from the object.
void Rigidbody2D::forget_world() {
  if (body_) {
    pending_velocity_ = from_b2(body_->GetLinearVelocity());
    pending_angular_ = body_->GetAngularVelocity() / rad_per_degree;
  }
  body_ = nullptr;
  world_ = nullptr;
  colliders_.clear();
}

void Rigidbody2D::rejoin_world() { ensure_body(); }

void Rigidbody2D::before_step() {
  // Box2D's fixed rotation only stops torques; a set angular velocity would still turn the body.
  if (constraints_ & Constraints::freeze_rotation) body_->SetAngularVelocity(0);
  if (!(constraints_ & (Constraints::freeze_x | Constraints::freeze_y))) return;
  const b2Vec2 p = body_->GetPosition();
  // Taken anew before each step, so moving the object between steps also moves the point where a
  // frozen axis is pinned.
  frozen_position_ = {p.x, p.y};
  b2Vec2 v = body_->GetLinearVelocity();
  if (constraints_ & Constraints::freeze_x) v.x = 0;
  if (constraints_ & Constraints::freeze_y) v.y = 0;
  body_->SetLinearVelocity(v);
}

// Contacts can push a body along a frozen axis during the step, although its velocity there
// started at 0. With freeze_x, a body going from (2, 1) to (2.03, 0.9) ends at (2, 0.9) with no x
// velocity.
void Rigidbody2D::after_step() {
  if (constraints_ & (Constraints::freeze_x | Constraints::freeze_y)) {
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    bool moved = false;
    if (constraints_ & Constraints::freeze_x) {
      moved |= p.x != frozen_position_.x;
      p.x = frozen_position_.x;
      v.x = 0;
    }
    if (constraints_ & Constraints::freeze_y) {
      moved |= p.y != frozen_position_.y;
      p.y = frozen_position_.y;
      v.y = 0;
    }
    // Skipped when nothing shifted, since SetTransform also updates the body's proxies in Box2D's
    // tree.
    if (moved) body_->SetTransform(p, body_->GetAngle());
    body_->SetLinearVelocity(v);
  }
  // Has to follow the correction above, so that the object gets the pinned position. The solver
  // does not move static bodies, so they have nothing to write back.
  if (type_ != BodyType::static_body) object().set_pose_from_body(from_b2(body_->GetPosition()), rotation());
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Rigidbody2D::awake() {}

void Rigidbody2D::on_enable() {
  // Creates the body the first time; after a disable it is still there and only needs enabling.
  ensure_body();
  body_->SetEnabled(true);
  // Colliders below that were live before this body (e.g. added first) move onto it.
  reattach(object());
}

// Walks down the hierarchy but stops at a child with its own Rigidbody2D, as the colliders below
// that child belong to its body. Colliders already on this body are left alone, which avoids
// needless rebuilds.
void Rigidbody2D::reattach(GameObject& o) {
  const auto& comps = o.components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (auto* c = dynamic_cast<Collider2D*>(comps[i].get()))
      if (c->wants_fixtures() && c->attached_body() != this) c->rebuild();
  for (GameObject* ch : o.children())
    if (!ch->get_component<Rigidbody2D>()) reattach(*ch);
}

void Rigidbody2D::on_disable() {
  // The body keeps its fixtures and velocity for the next on_enable.
  if (body_) body_->SetEnabled(false);  // ends its contacts
}

void Rigidbody2D::on_destroy() { destroy_body(); }

// Places the body directly and leaves its velocity as it was. Whole turns drop out of the angle:
// 450 degrees is set as 90.
void Rigidbody2D::on_transform_changed() {
  if (body_) body_->SetTransform(to_b2(object().position()), to_b2_angle(object().rotation()));
}

}  // namespace eng
