#include "game/world/mobs/BecomeStableInTime.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float settle_after = 1;
}

ENG_DESCRIBE(BecomeStableInTime) {
  c.field("rb", &BecomeStableInTime::rb).op("Destroyer", &BecomeStableInTime::Destroyer);
}

void BecomeStableInTime::awake() { rb = object().get_component<eng::Rigidbody2D>(); }

void BecomeStableInTime::on_collision_enter(eng::Collider2D& other) {
  if (other.object().compare_tag(tags::Untagged)) invoke(calls::Destroyer, settle_after);
}

// The engine keeps a component for its object's life, so the body is turned static instead of
// removed: its colliders stay solid where it lies and nothing moves it any more. Later calls find
// it static already.
void BecomeStableInTime::Destroyer() {
  eng::Rigidbody2D* body = rb.get();
  if (!body || body->body_type() == eng::BodyType::static_body) return;
  body->set_velocity({0, 0});
  body->set_angular_velocity(0);
  body->set_body_type(eng::BodyType::static_body);
}

}  // namespace game
