/*
 * Drives a swarm that picks one of two goals each frame: the hero if it is within distance,
 * otherwise the home point. No chase state is kept, so the swarm turns back on the first frame the
 * hero is out of range. Stinging is separate and happens in the collision callback.
 */
#include "game/world/mobs/FliesCloud.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/Damage.hpp"
#include "game/world/mobs/facing.hpp"
#include "game/world/mobs/steering.hpp"

namespace game {

namespace {
constexpr float sting = -10;
constexpr float sinking_gravity = 0.1f;
}  // namespace

ENG_DESCRIBE(FliesCloud) {
  c.field("target", &FliesCloud::target)
      .field("fly", &FliesCloud::fly)
      .field("speed", &FliesCloud::speed)
      .field("speedtofly", &FliesCloud::speedtofly)
      .field("distance", &FliesCloud::distance);
}

ENG_DESCRIBE(Fly) { c.field("rb", &Fly::rb).op("FlyActivator", &Fly::FlyActivator); }

// A swarm placed by a section has no scene reference to the hero: it takes the hero it finds.
void FliesCloud::start() {
  if (!target) target = scene().find_with_tag(tags::Player);
}

void FliesCloud::update() {
  const float dt = time().frame_delta;
  const eng::GameObject* hero = target.get();
  // The range is measured from the swarm's present position, not from home, so a chase can lead it
  // well away. With the default 25, a hero exactly 25 units off is still chased.
  if (hero && eng::distance(object().position(), hero->position()) <= distance) {
    face(object(), hero->position());
    step_toward(object(), hero->position(), speed * dt);
  } else if (const eng::GameObject* home = fly.get()) {
    face(object(), home->position());
    // The way home has its own speed: over a 0.02 s frame the defaults give 62.5 * 0.02 = 1.25
    // units here against 0.75 in the chase.
    step_toward(object(), home->position(), speedtofly * dt);
  }
}

// There is no tag check: whatever carries a Damage component is stung, not just the hero.
void FliesCloud::on_collision_enter(eng::Collider2D& other) {
  if (Damage* health = other.object().get_component<Damage>()) health->ChangeHealth(sting);
}

void Fly::awake() { rb = object().get_component<eng::Rigidbody2D>(); }

void Fly::FlyActivator() {
  if (eng::Rigidbody2D* body = rb.get()) body->set_gravity_scale(sinking_gravity);
}

}  // namespace game
