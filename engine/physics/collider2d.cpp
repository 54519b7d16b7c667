/*
 * Turns a collider's settings into Box2D fixtures and keeps them in step with its object. build()
 * picks the body, works out the collider's placement in that body's frame and lets the derived
 * class add shapes through a ShapeBuilder; drop_fixtures() undoes all of it. A non-null world_
 * marks the collider as built, and wants_ says whether it may be. Setters and transform changes
 * either adjust the live fixtures or go through rebuild(), which holds contacts across the swap.
 */
#include "engine/physics/collider2d.hpp"

#include <algorithm>

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics_internal.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

using namespace phys;

ENG_DESCRIBE(Collider2D) {
  c.property("is_trigger", &Collider2D::is_trigger, &Collider2D::set_is_trigger)
      .property("offset", &Collider2D::offset, &Collider2D::set_offset, {-limits::extent, limits::extent})
      .property("friction", &Collider2D::friction, &Collider2D::set_friction)
      .property("bounciness", &Collider2D::bounciness, &Collider2D::set_bounciness);
}

// ---- placement ---------------------------------------------------------------------------------

bool phys::ColliderFrame::same_as(const ColliderFrame& o) const {
  // Compared with the placement at the last build, not the last move, so small shifts add up:
  // after six moves of 0.0002 the difference is 0.0012 and the fixtures are rebuilt.
  constexpr float pos_eps = 1e-3f, rot_eps = 1e-4f, scale_eps = 1e-6f;
  return std::fabs(t.x - o.t.x) < pos_eps && std::fabs(t.y - o.t.y) < pos_eps && std::fabs(rot - o.rot) < rot_eps &&
         std::fabs(scale.x - o.scale.x) < scale_eps && std::fabs(scale.y - o.scale.y) < scale_eps;
}

ColliderFrame phys::frame_in(const GameObject& c, const GameObject* body_object) {
  // Same model as GameObject::transform_point: world = position + R(rotation) · (lossy scale ∘ p).
  const GameObject* p = c.parent();
  // The recursion ends at the body's object, or at the root when there is no body above. The body
  // itself carries position and rotation, so both are zero here, but a Box2D body has no scale, so
  // the whole lossy scale goes into the shapes.
  if (!body_object || &c == body_object || !p) return ColliderFrame{Vec2{}, 0, c.lossy_scale()};
  const ColliderFrame f = frame_in(*p, body_object);
  const Vec2 ls = c.local_scale();
  // With a body object of scale 2, a child at local (3, 0) with local scale 0.5 lands at (6, 0)
  // with scale 1.
  return ColliderFrame{f.apply(c.local_position()), f.rot + c.local_rotation(), {f.scale.x * ls.x, f.scale.y * ls.y}};
}

// ---- shapes ------------------------------------------------------------------------------------

ShapeBuilder::ShapeBuilder(b2Body& body, Collider2D& collider, const ColliderFrame& frame, std::vector<b2Fixture*>& out)
    : body_(&body), collider_(&collider), frame_(frame), out_(&out) {}

void ShapeBuilder::add(const b2Shape& shape) {
  b2FixtureDef d;
  d.shape = &shape;
  d.friction = collider_->friction();
  d.restitution = collider_->bounciness();
  d.isSensor = collider_->is_trigger();
  // Only solid areas spread the body's mass; triggers and lines weigh nothing.
  const bool has_area = shape.GetType() == b2Shape::e_circle || shape.GetType() == b2Shape::e_polygon;
  d.density = has_area && !d.isSensor ? 1.f : 0.f;
  d.userData.pointer = reinterpret_cast<uintptr_t>(collider_);
  // Box2D clones the shape, so callers may pass one from their own stack.
  out_->push_back(body_->CreateFixture(&d));
}

void ShapeBuilder::add_box(Vec2 centre, float hx, float hy, float degrees, float rounding) {
  // The absolute value lets a mirrored, negative extent through, and the lower bound keeps a zero
  // size from making a degenerate polygon.
  hx = std::clamp(held(std::fabs(hx), limits::extent), min_extent_units, limits::extent);
  hy = std::clamp(held(std::fabs(hy), limits::extent), min_extent_units, limits::extent);
  centre = {held(centre.x, limits::extent), held(centre.y, limits::extent)};
  rounding = std::clamp(held(rounding, limits::extent), 0.f, limits::extent);
  // The core is smaller by Box2D's skin (less for tiny boxes) so the outside is the asked size.
  const float skin = std::min(skin_units, 0.5f * std::min(hx, hy));
  b2PolygonShape p;
  // With a skin of 1, a half width of 10 gives a core of 9 plus a radius of 1. If the half height
  // is 1, the skin drops to 0.5, leaving a core of 9.5 by 0.5. Rounding adds to the radius alone,
  // so it grows the box outward.
  p.SetAsBox(to_metres(hx - skin), to_metres(hy - skin), to_b2(centre), to_b2_angle(degrees));
  p.m_radius = to_metres(skin + std::max(rounding, 0.f));
  add(p);
}

void ShapeBuilder::add_circle(Vec2 centre, float radius) {
  b2CircleShape c;
  c.m_p = to_b2({held(centre.x, limits::extent), held(centre.y, limits::extent)});
  c.m_radius = to_metres(std::clamp(held(std::fabs(radius), limits::extent), min_extent_units, limits::extent));
  add(c);
}

// ---- collider ----------------------------------------------------------------------------------

namespace {
uint64_t next_creation_index = 0;
}

Collider2D::Collider2D() : creation_index_(++next_creation_index) { hear_transform_changes(); }

// Does nothing after forget_world(), so a collider that outlives its world never reaches into it.
Collider2D::~Collider2D() { drop_fixtures(); }

void Collider2D::set_is_trigger(bool t) {
  if (t == is_trigger_) return;
  is_trigger_ = t;
  // When not built, the new flag is simply read by the next build.
  if (!world_) return;
  drop_fixtures();  // a trigger and a solid contact are different contacts: end, then begin anew
  build();
}

void Collider2D::set_offset(Vec2 o) {
  if (o == offset_) return;
  offset_ = o;
  rebuild();
}

void Collider2D::set_friction(float f) {
  friction_ = std::clamp(held(f, limits::value), 0.f, limits::value);
  // Changed in place, with no rebuild; with no fixtures the loop is empty and the next build reads
  // the stored value.
  for (b2Fixture* fx : fixtures_) fx->SetFriction(friction_);
  reset_contact_materials();
}

void Collider2D::set_bounciness(float b) {
  bounciness_ = std::clamp(held(b, limits::value), 0.f, limits::value);
  for (b2Fixture* fx : fixtures_) fx->SetRestitution(bounciness_);
  reset_contact_materials();
}

void Collider2D::reset_contact_materials() {
  if (fixtures_.empty()) return;
  // Contacts mix the two materials when they begin; touching ones take the new values now.
  for (b2ContactEdge* e = fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // The list covers the whole body, which may carry other colliders, so only contacts with this
    // one on either side are reset.
    if (collider_of(c->GetFixtureA()) == this || collider_of(c->GetFixtureB()) == this) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

void Collider2D::build() {
  // Makes repeated calls harmless and keeps a disabled collider out of the world, whichever path
  // leads here.
  if (world_ || !wants_) return;
  PhysicsWorld& w = scene().physics();
  Rigidbody2D* rb = object().get_component_in_parent<Rigidbody2D>();
  b2Body* body;
  ColliderFrame f;
  if (rb) {
    body = rb->ensure_body();
    f = frame_in(object(), &rb->object());
  } else {
    b2BodyDef d;
    d.type = b2_staticBody;
    d.position = to_b2(object().position());
    d.angle = to_b2_angle(object().rotation());
    own_body_ = w.world().CreateBody(&d);
    body = own_body_;
    f = frame_in(object(), nullptr);
  }
  world_ = &w;
  // Remembered so that on_transform_changed() can tell a move relative to the body from a move of
  // the body itself.
  frame_t_ = f.t;
  frame_rot_ = f.rot;
  frame_scale_ = f.scale;
  ShapeBuilder b(*body, *this, f, fixtures_);
  build_shapes(b);
  if (rb) {
    attached_ = rb;
    rb->attach_collider(*this);
    // Comes after the shapes are built, so that the new fixtures count towards the mass.
    rb->update_mass();
  }
  w.impl().add_collider(*this);
}

void Collider2D::drop_fixtures() {
  if (!world_) return;
  PhysicsWorld& w = *world_;
  for (b2Fixture* f : fixtures_) f->GetBody()->DestroyFixture(f);  // Box2D ends their contacts
  fixtures_.clear();
  // Only a static body made by build() is destroyed; a Rigidbody2D's body stays for its other
  // colliders.
  if (own_body_) w.world().DestroyBody(own_body_);
  own_body_ = nullptr;
  if (attached_) {
    attached_->detach_collider(*this);
    attached_->update_mass();
  }
  attached_ = nullptr;
  // Skipped while contacts are on hold, as in rebuild(), so that pairs still touching afterwards
  // can carry on.
  if (w.impl().holding == 0) w.impl().release_held(*this);
  w.impl().remove_collider(*this);
  world_ = nullptr;
}

void Collider2D::rebuild() {
  if (!world_) {
    build();
    return;
  }
  // Has to begin before the drop and last until after the build; without it each change of shape
  // would end and restart the contacts.
  HoldContacts hold(*world_);
  drop_fixtures();
  build();
}

// Makes no Box2D calls, since the world frees its own bodies and fixtures. wants_ is left alone,
// so rejoin_world() builds again only if the collider is still enabled.
void Collider2D::forget_world() {
  touching_pairs = 0;  // the world's pairs go with it
  fixtures_.clear();
  own_body_ = nullptr;
  attached_ = nullptr;
  world_ = nullptr;
}

void Collider2D::rejoin_world() { build(); }

void Collider2D::on_enable() {
  // Set before build(), which returns at once without it.
  wants_ = true;
  build();
}

void Collider2D::on_disable() {
  wants_ = false;
  drop_fixtures();
}

void Collider2D::on_destroy() {
  wants_ = false;
  drop_fixtures();
}

void Collider2D::on_transform_changed() {
  if (!world_) return;
  Rigidbody2D* rb = object().get_component_in_parent<Rigidbody2D>();
  const ColliderFrame now = frame_in(object(), rb ? &rb->object() : nullptr);
  // Moving the body's object leaves this frame unchanged, so nothing is rebuilt. A new parent
  // body, or a shift or scaling relative to the body, does need new fixtures.
  if (rb != attached_ || !now.same_as(ColliderFrame{frame_t_, frame_rot_, frame_scale_})) {
    rebuild();
    return;
  }
  // A collider with its own static body has a frame of scale alone, so moving or turning it gets
  // here and only the body is placed anew.
  if (own_body_) own_body_->SetTransform(to_b2(object().position()), to_b2_angle(object().rotation()));
}

void Collider2D::on_layer_changed() {
  if (fixtures_.empty()) return;
  for (b2Fixture* f : fixtures_) f->Refilter();
  // Touching contacts are filtered again in the next step; putting the body where it is makes
  // Box2D look for new pairs at the start of that step too, so a pair that may collide again
  // begins then rather than a step later.
  b2Body* body = fixtures_.front()->GetBody();
  // All the fixtures sit on one body, so the first one's body stands for them all.
  body->SetTransform(body->GetPosition(), body->GetAngle());
}

}  // namespace eng
