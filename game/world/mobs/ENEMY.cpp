/*
 * Moves two kinds of mob toward the hero, which they find by tag. Both scale their step by the
 * frame's length, so their speed does not depend on the frame rate. ENEMY closes in from any
 * range, Enemy2 only from within its distance.
 */
#include "game/world/mobs/ENEMY.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/mobs/facing.hpp"
#include "game/world/mobs/steering.hpp"

namespace game {

ENG_DESCRIBE(ENEMY) { c.field("speed", &ENEMY::speed).field("target", &ENEMY::target).field("rb", &ENEMY::rb); }

ENG_DESCRIBE(Enemy2) {
  c.field("target", &Enemy2::target).field("speed", &Enemy2::speed).field("distance", &Enemy2::distance);
}

void ENEMY::awake() {
  rb = object().get_component<eng::Rigidbody2D>();
  // This replaces a target set in the scene, whereas Enemy2 searches only when its target is
  // unset.
  target = scene().find_with_tag(tags::Player);
}

void ENEMY::update() {
  if (const eng::GameObject* t = target.get()) step_toward(object(), t->position(), speed * time().frame_delta);
}

// Placed by a section, it has no scene reference to the hero: it takes the one it finds.
void Enemy2::start() {
  if (!target) target = scene().find_with_tag(tags::Player);
}

void Enemy2::update() {
  const eng::GameObject* t = target.get();
  if (!t) return;
  // Turning comes before the range check, so the mob watches a hero that is still too far away to
  // chase.
  face(object(), t->position());
  if (eng::distance(object().position(), t->position()) <= distance)
    step_toward(object(), t->position(), speed * time().frame_delta);
}

}  // namespace game
