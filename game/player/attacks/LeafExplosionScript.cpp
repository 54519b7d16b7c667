/*
 * Plays a burst on timers started at creation: ColOn schedules ColOff, while the removal runs on
 * its own clock.
 */
#include "game/player/attacks/LeafExplosionScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float ColliderOnAt = 0.2f;
constexpr float ColliderOnFor = 0.1f;
constexpr float RemovedAt = 1;
}  // namespace

ENG_DESCRIBE(LeafExplosionScript) {
  using L = LeafExplosionScript;
  c.field("col", &L::col).op("ColOn", &L::ColOn).op("ColOff", &L::ColOff).op("Destroy", &L::Destroy);
}

void LeafExplosionScript::awake() {
  invoke(calls::ColOn, ColliderOnAt);
  // The collider is off again at 0.2 + 0.1 = 0.3 s, so the object stays about 0.7 s more with its
  // collider off.
  invoke(calls::Destroy, RemovedAt);
}

void LeafExplosionScript::ColOn() {
  if (eng::Collider2D* c = col.get()) c->set_enabled(true);
  invoke(calls::ColOff, ColliderOnFor);
}

void LeafExplosionScript::ColOff() {
  if (eng::Collider2D* c = col.get()) c->set_enabled(false);
}

void LeafExplosionScript::Destroy() { scene().destroy(object()); }

}  // namespace game
