/*
 * Each frame update() moves the platform within its parent's frame and passes the world distance
 * covered to carry(), which shifts the dynamic bodies in riders_ by the same amount. The collision
 * callbacks maintain that list, with one entry per body and a count of its touching colliders. The
 * direction turns only once a bound has been passed, so the platform runs slightly beyond it.
 */
#include "game/world/mobs/MoovingPlatform.hpp"

#include <algorithm>

#include "engine/core/describe.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

ENG_DESCRIBE(MoovingPlatform) {
  c.field("Start", &MoovingPlatform::Start)
      .field("End", &MoovingPlatform::End)
      .field("moveSpeed", &MoovingPlatform::moveSpeed)
      .field("moveRight", &MoovingPlatform::moveRight);
}

void MoovingPlatform::update() {
  const eng::Vec2 p = object().local_position();
  if (p.x > End) moveRight = false;
  if (p.x < Start) moveRight = true;
  const float step = moveSpeed * time().frame_delta * (moveRight ? 1.f : -1.f);
  if (step == 0) return;
  // step is in the parent's frame while riders are moved in world space, so the world distance is
  // measured, not assumed equal.
  const float before = object().position().x;
  object().set_local_position({p.x + step, p.y});
  carry(object().position().x - before);
}

// A dynamic body touching the platform from above moves with it; one beside or under it does not.
void MoovingPlatform::carry(float dx) {
  const float top = object().position().y;
  for (const Rider& r : riders_) {
    eng::Rigidbody2D* body = r.body.get();
    if (!body || body->body_type() != eng::BodyType::dynamic_body) continue;
    eng::GameObject& o = body->object();
    if (o.position().y <= top) continue;
    o.set_position({o.position().x + dx, o.position().y});
  }
}

void MoovingPlatform::on_collision_enter(eng::Collider2D& other) {
  eng::Rigidbody2D* body = other.attached_body();
  if (!body) return;
  // A body touching with two colliders has one entry with contacts 2, so it is carried once per
  // frame and stays a rider until both have left.
  auto it = std::find_if(riders_.begin(), riders_.end(), [&](const Rider& r) { return r.body.get() == body; });
  if (it == riders_.end())
    riders_.push_back({eng::Ref<eng::Rigidbody2D>(body), 1});
  else
    ++it->contacts;
}

void MoovingPlatform::on_collision_exit(eng::Collider2D& other) {
  eng::Rigidbody2D* body = other.attached_body();
  // The same sweep drops entries whose body no longer exists; the count falls only for the body
  // that left.
  std::erase_if(riders_, [&](Rider& r) { return !r.body || (r.body.get() == body && --r.contacts <= 0); });
}

}  // namespace game
