/*
 * Runs an explosion on timers set at creation: awake starts the removal timer and the collider
 * timer side by side, and OnCollider then starts the one that switches the collider off.
 */
#include "game/player/attacks/ExplosionScript.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float ColliderOnAt = 0.3f;
constexpr float ColliderOnFor = 0.5f;
}  // namespace

ENG_DESCRIBE(ExplosionScript) {
  using E = ExplosionScript;
  c.field("DestroyAfter", &E::DestroyAfter, eng::Range{0, 60})
      .field("col", &E::col)
      .field("MuteSound", &E::MuteSound)
      .field("Sound", &E::Sound)
      .op("DestroyObject", &E::DestroyObject)
      .op("OnCollider", &E::OnCollider)
      .op("OffCollider", &E::OffCollider);
}

void ExplosionScript::awake() {
  col = object().get_component<eng::Collider2D>();
  // Counts independently of the collider timers: the default 0.8 s equals 0.3 + 0.5, so removal
  // falls at the end of the collider's window, and a smaller DestroyAfter cuts that window short.
  invoke(calls::DestroyObject, DestroyAfter);
  invoke(calls::OnCollider, ColliderOnAt);
  Sound = object().get_component<eng::AudioSource>();
  // The field's own value is the fallback when the key is not stored.
  MuteSound = engine().prefs().get<int>(keys::MuteSound, MuteSound);
  if (MuteSound == 1)
    if (eng::AudioSource* s = Sound.get()) s->set_enabled(false);
}

void ExplosionScript::OnCollider() {
  if (eng::Collider2D* c = col.get()) c->set_enabled(true);
  invoke(calls::OffCollider, ColliderOnFor);
}

void ExplosionScript::OffCollider() {
  if (eng::Collider2D* c = col.get()) c->set_enabled(false);
}

void ExplosionScript::DestroyObject() { scene().destroy(object()); }

}  // namespace game
