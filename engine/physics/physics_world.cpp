#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/profile.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box2d_timers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_internal.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

using namespace phys;

namespace {
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

int depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

enum class Hook { trigger_enter, trigger_exit, collision_enter, collision_exit };

// Every component of `target` hears about `other`. Components may be added by a callback; the
// index loop picks them up and never holds an iterator.
void call_all(GameObject& target, Hook hook, const Ref<Collider2D>& other) {
  auto& comps = target.components();
  for (size_t i = 0; i < comps.size(); ++i) {
    // Resolved again for each component, since the callback before may have destroyed the other
    // collider; the remaining components are then skipped.
    Collider2D* o = other.get();
    if (!o) return;
    Component& c = *comps[i];
    switch (hook) {
      case Hook::trigger_enter:
        c.on_trigger_enter(*o);
        break;
      case Hook::trigger_exit:
        c.on_trigger_exit(*o);
        break;
      case Hook::collision_enter:
        c.on_collision_enter(*o);
        break;
      case Hook::collision_exit:
        c.on_collision_exit(*o);
        break;
    }
  }
}

// `other` is tested a second time before the body's object is told, because callbacks on the
// collider's own object may have removed it.
void deliver(Hook hook, const Ref<Collider2D>& self, const Ref<GameObject>& self_body, const Ref<Collider2D>& other) {
  Collider2D* s = self.get();
  if (!s || !other) return;
  GameObject& own = s->object();
  call_all(own, hook, other);
  GameObject* body = self_body.get();
  if (body && body != &own && other) call_all(*body, hook, other);
}

// Query: every fixture whose proxy overlaps the shape's box, then the exact test.
struct OverlapQuery final : b2QueryCallback {
  const b2Shape* shape;
  b2AABB box;
  LayerMask mask;
  std::vector<Collider2D*>* out;
  b2Transform identity;

  // Returning true keeps the query going, also after a match. Box2D reports a fixture once per
  // proxy, so a shape with several children can arrive here repeatedly. The box test on each child
  // spares the costlier exact test for those that cannot overlap.
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = collider_of(f);
    if (!c || !mask.contains(c->object().layer())) return true;
    if (std::find(out->begin(), out->end(), c) != out->end()) return true;  // seen through another fixture
    const b2Shape* s = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int32 i = 0; i < s->GetChildCount(); ++i) {
      if (!b2TestOverlap(box, f->GetAABB(i))) continue;
      if (b2TestOverlap(shape, 0, s, i, identity, xf)) {
        out->push_back(c);
        break;
      }
    }
    return true;
  }
};

std::vector<Collider2D*>& run_query(b2World& w, const b2Shape& shape, LayerMask mask, std::vector<Collider2D*>& out) {
  OverlapQuery q;
  q.shape = &shape;
  q.mask = mask;
  q.out = &out;
  q.identity.SetIdentity();
  shape.ComputeAABB(&q.box, q.identity, 0);
  w.QueryAABB(&q, q.box);
  std::sort(out.begin(), out.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->creation_index() < b->creation_index(); });
  return out;
}
// Pairs put in the order they began, each once.
void in_begin_order(std::vector<ContactPair>& v) {
  auto earlier = [](const ContactPair& x, const ContactPair& y) { return x.order < y.order; };
  auto same = [](const ContactPair& x, const ContactPair& y) { return x.order == y.order; };
  std::sort(v.begin(), v.end(), earlier);
  v.erase(std::unique(v.begin(), v.end(), same), v.end());
}
}  // namespace

// Gives null for a null fixture or one without user data; callers check for it.
Collider2D* phys::collider_of(const b2Fixture* f) {
  return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// ---- contacts ----------------------------------------------------------------------------------

ContactPair* PhysicsWorld::Impl::find_pair(const Collider2D* a, const Collider2D* b) {
  return pairs.find(a->creation_index(), b->creation_index());
}

void PhysicsWorld::Impl::add_pair(Collider2D* a, Collider2D* b, bool trigger) {
  const ContactPair& p = pairs.add(a->creation_index(), b->creation_index(), ContactPair{a, b, 1, trigger, false});
  ++a->touching_pairs;
  ++b->touching_pairs;
  push_event(true, p);
}

void PhysicsWorld::Impl::erase_pair(const ContactPair& p) {
  --p.a->touching_pairs;
  --p.b->touching_pairs;
  pairs.erase(p.a->creation_index(), p.b->creation_index());
}

void PhysicsWorld::Impl::end_in_order() {
  in_begin_order(ending);
  for (const ContactPair& p : ending) {
    push_event(false, p);
    erase_pair(p);
  }
  ending.clear();
}

// The event holds Refs because a collider may be gone by the time it is delivered. The bodies'
// objects are noted now, as a collider may be attached elsewhere by then.
void PhysicsWorld::Impl::push_event(bool begin, const ContactPair& p) {
  ContactEvent& e = queue.emplace_back();
  e.begin = begin;
  e.trigger = p.trigger;
  e.a = p.a;
  e.b = p.b;
  if (Rigidbody2D* r = p.a->attached_body()) e.a_body = &r->object();
  if (Rigidbody2D* r = p.b->attached_body()) e.b_body = &r->object();
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
  Collider2D* a = collider_of(contact->GetFixtureA());
  Collider2D* b = collider_of(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  if (b->creation_index() < a->creation_index()) std::swap(a, b);
  const bool trigger = a->is_trigger() || b->is_trigger();
  ContactPair* p = find_pair(a, b);
  if (!p) {
    add_pair(a, b, trigger);
    return;
  }
  ++p->count;
  if (p->held) {
    // Touching again after a rebuild: the contact carried on, no new begin.
    p->held = false;
    if (p->trigger != trigger) {
      push_event(false, *p);
      p->trigger = trigger;
      push_event(true, *p);
    }
  }
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
  Collider2D* a = collider_of(contact->GetFixtureA());
  Collider2D* b = collider_of(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  if (b->creation_index() < a->creation_index()) std::swap(a, b);
  ContactPair* p = find_pair(a, b);
  if (!p || --p->count > 0) return;
  if (holding > 0) {
    if (!p->held) held_pairs.emplace_back(a->creation_index(), b->creation_index());
    p->held = true;
    return;
  }
  push_event(false, *p);
  erase_pair(*p);
}

// Replaces Box2D's default test, so the category and mask bits in the fixtures' filter data have
// no say.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  // Each fixture answers for its own collider's object, so a child trigger on its own layer filters
  // by that layer, and a layer change counts from the next step on.
  const Collider2D* a = collider_of(fa);
  const Collider2D* b = collider_of(fb);
  if (!a || !b) return false;
  return settings->collides(a->object().layer(), b->object().layer());
}

// Every held pair was listed when it was held (some more than once, some gone since); those
// that did not touch again end, earliest begun first.
void PhysicsWorld::Impl::settle_held() {
  if (held_pairs.empty()) return;
  for (const auto& [a, b] : held_pairs)
    if (const ContactPair* p = pairs.find(a, b); p && p->held && p->count == 0) ending.push_back(*p);
  held_pairs.clear();
  end_in_order();
}

// Box2D has ended the touching contacts of the collider's fixtures; what can be left are pairs
// held by a rebuild, which are listed. Only a collider that kept other pairs as well would cost a
// walk over all of them.
void PhysicsWorld::Impl::release_held(const Collider2D& c) {
  if (c.touching_pairs == 0) return;
  auto involves_c = [&](const ContactPair& p) { return p.a == &c || p.b == &c; };
  for (const auto& [a, b] : held_pairs)
    if (const ContactPair* p = pairs.find(a, b); p && involves_c(*p)) ending.push_back(*p);
  in_begin_order(ending);
  if (static_cast<int>(ending.size()) < c.touching_pairs) {
    ending.clear();
    pairs.for_each([&](const ContactPair& p) {
      if (involves_c(p)) ending.push_back(p);
    });
  }
  end_in_order();
}

void PhysicsWorld::Impl::add_collider(Collider2D& c) {
  if (std::find(colliders.begin(), colliders.end(), &c) == colliders.end()) colliders.push_back(&c);
}

void PhysicsWorld::Impl::remove_collider(Collider2D& c) { std::erase(colliders, &c); }

// ---- world -------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene), world_(std::make_unique<b2World>(to_b2(gravity_))), impl_(std::make_unique<Impl>()) {
  impl_->world = this;
  impl_->settings = &scene.engine().physics_settings();
  world_->SetContactListener(impl_.get());
  world_->SetContactFilter(impl_.get());
  static const bool timers_off = box2d_timers_off();  // links the timer replacement in, where built
  (void)timers_off;
}

PhysicsWorld::~PhysicsWorld() {
  Impl& im = *impl_;
  im.queue.clear();
  im.pairs.clear();
  im.held_pairs.clear();
  // What is still here belongs to objects carried into the next scene: they let go of this world's
  // Box2D state (freed with the world) and rejoin the world of the scene they now live in.
  const std::vector<Rigidbody2D*> bodies = im.bodies;
  const std::vector<Collider2D*> colliders = im.colliders;
  for (Collider2D* c : colliders) c->forget_world();
  for (Rigidbody2D* b : bodies) b->forget_world();
  im.bodies.clear();
  im.colliders.clear();
  world_.reset();
  for (Rigidbody2D* b : bodies)
    if (&b->scene() != scene_) b->rejoin_world();
  for (Collider2D* c : colliders)
    if (&c->scene() != scene_) c->rejoin_world();
}

// Clamped in game units, then converted: -9.81 units/s² becomes -0.0981 m/s² in Box2D.
void PhysicsWorld::set_gravity(Vec2 g) {
  gravity_ = {held(g.x, limits::gravity), held(g.y, limits::gravity)};
  world_->SetGravity(to_b2(gravity_));
}

void PhysicsWorld::step(float dt) {
  Impl& im = *impl_;
  for (size_t i = 0; i < im.bodies.size(); ++i)
    if (im.bodies[i]->simulated()) im.bodies[i]->before_step();
  {
    ProfileScope in_box2d(scene_->engine().profile(), Profile::box2d);
    world_->Step(dt, velocity_iterations, position_iterations);
  }
  im.settle_held();
  // Parents first: a child body's object is placed relative to its parent's new pose.
  im.step_order.clear();
  for (size_t i = 0; i < im.bodies.size(); ++i) im.step_order.emplace_back(depth(im.bodies[i]->object()), i);
  std::sort(im.step_order.begin(), im.step_order.end());
  for (const auto& [d, i] : im.step_order)
    if (im.bodies[i]->simulated()) im.bodies[i]->after_step();
  dispatch_contacts();
}

void PhysicsWorld::dispatch_contacts() {
  Impl& im = *impl_;
  if (im.dispatching) return;  // a callback's own changes are delivered by the loop below
  if (scene_->tearing_down()) {
    im.queue.clear();
    return;
  }
  struct Guard {
    Impl& im;
    ~Guard() {
      im.queue.clear();
      im.dispatching = false;
    }
  } guard{im};
  im.dispatching = true;
  ProfileScope in_contacts(im.queue.empty() ? nullptr : scene_->engine().profile(), Profile::contacts);
  // Callbacks may queue more (disabling, removing, spawning); they are delivered in this pass.
  for (size_t i = 0; i < im.queue.size() && !scene_->tearing_down(); ++i) {
    const ContactEvent e = im.queue[i];
    const Hook hook = e.trigger ? (e.begin ? Hook::trigger_enter : Hook::trigger_exit)
                                : (e.begin ? Hook::collision_enter : Hook::collision_exit);
    deliver(hook, e.a, e.a_body, e.b);
    deliver(hook, e.b, e.b_body, e.a);
  }
}

// A size of 200 by 50 units gives half extents of 1 and 0.25 metres. Negative sizes count as
// positive, and a zero size becomes a sliver so that the polygon is not degenerate.
std::vector<Collider2D*>& PhysicsWorld::overlap_box(Vec2 centre, Vec2 size, float angle_degrees, LayerMask mask,
                                                    std::vector<Collider2D*>& out) {
  out.clear();
  b2PolygonShape box;
  const float hx = std::max(to_metres(std::fabs(size.x) / 2), 1e-6f);
  const float hy = std::max(to_metres(std::fabs(size.y) / 2), 1e-6f);
  box.SetAsBox(hx, hy, to_b2(centre), to_b2_angle(angle_degrees));
  // A b2PolygonShape starts with Box2D's skin radius, which the overlap test would add to the box.
  box.m_radius = 0;
  return run_query(*world_, box, mask, out);
}

// A radius of 50 units is 0.5 metres; its sign is ignored and zero becomes a tiny circle.
std::vector<Collider2D*>& PhysicsWorld::overlap_circle(Vec2 centre, float radius, LayerMask mask,
                                                       std::vector<Collider2D*>& out) {
  out.clear();
  b2CircleShape circle;
  circle.m_p = to_b2(centre);
  circle.m_radius = std::max(to_metres(std::fabs(radius)), 1e-6f);
  return run_query(*world_, circle, mask, out);
}

size_t PhysicsWorld::body_count() const { return impl_->bodies.size(); }
// Held pairs at count 0 are included until the next step settles them.
size_t PhysicsWorld::touching_pairs() const { return impl_->pairs.size(); }

void PhysicsWorld::register_body(Rigidbody2D& b) {
  if (std::find(impl_->bodies.begin(), impl_->bodies.end(), &b) == impl_->bodies.end()) impl_->bodies.push_back(&b);
}

void PhysicsWorld::unregister_body(Rigidbody2D& b) { std::erase(impl_->bodies, &b); }

}  // namespace eng
