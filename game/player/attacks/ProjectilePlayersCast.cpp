/*
 * Drives the ground cast from update, which copies facing and footing from the hero and turns a
 * waiting press into a cast. A cast swaps the jump buttons and holds the hero's x; two timers then
 * finish it: AttackSpawn throws the projectile, and OtherAnimationsAllow undoes the hold and the
 * swap. Press memory and cooldown come from LeafCast.
 */
#include "game/player/attacks/ProjectilePlayersCast.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float SpawnDelay = 0.24f;  // the leaf leaves the hand
constexpr float StandStill = 0.36f;  // the hero runs and may jump again

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}
}  // namespace

ENG_DESCRIBE(ProjectilePlayersCast) {
  using P = ProjectilePlayersCast;
  c.base<LeafCast>()
      .field("Projectile", &P::Projectile)
      .field("ProjectileCastButton", &P::ProjectileCastButton)
      .field("SpawnPoint", &P::SpawnPoint)
      .field("m_FacingRight", &P::m_FacingRight)
      .field("JumpButton", &P::JumpButton)
      .field("DisabledJumpButton", &P::DisabledJumpButton)
      .field("rb", &P::rb)
      .field("Fireball", &P::Fireball)
      .field("BoughtFireball", &P::BoughtFireball)
      .op("AttackSpawn", &P::AttackSpawn)
      .op("OtherAnimationsAllow", &P::OtherAnimationsAllow);
}

void ProjectilePlayersCast::awake() {
  LeafCast::awake();
  // A reference set beforehand is dropped, so without a hero rb stays empty and the body steps are
  // skipped.
  rb.reset();
  if (eng::GameObject* h = scene().find_any(names::Character)) rb = h->get_component<eng::Rigidbody2D>();
  BoughtFireball = engine().prefs().get<float>(keys::BoughtFireball, BoughtFireball);
}

void ProjectilePlayersCast::update() {
  const PlatformerCharacter2D* h = hero();
  if (!h) {
    show_button(ProjectileCastButton, false);
    return;
  }
  m_FacingRight = h->m_FacingRight;
  Grounded = h->m_Grounded;
  show_button(ProjectileCastButton, Grounded);

  if (!cast_requested()) return;
  show(JumpButton, false);
  show(DisabledJumpButton, true);
  // The hero stands while it throws: its x is held (in place of the rotation lock).
  if (eng::Rigidbody2D* body = rb.get()) body->set_constraints(eng::Constraints::freeze_x);
  // The hold ends 0.12 s after the throw and, at the default attackCd of 0.5, 0.14 s before
  // another cast can begin; with an attackCd under 0.36 this timer could release the hero during
  // the next cast.
  invoke(calls::OtherAnimationsAllow, StandStill);
  begin_cast(SpawnDelay, anim::ProjectileCast);
}

void ProjectilePlayersCast::AttackSpawn() {
  if (!hero()) return;  // the hero is gone: nothing is thrown
  // Without a Fireball template the leaf is thrown even when the fireball is owned.
  const bool fireball = BoughtFireball == 1.f && Fireball;
  spawn(fireball ? Fireball : Projectile, SpawnPoint);
}

void ProjectilePlayersCast::OtherAnimationsAllow() {
  // While freeze_x stands in for the rotation lock the body can tilt, so it is turned upright
  // before rotation is locked again.
  if (eng::Rigidbody2D* body = rb.get()) {
    body->set_constraints(eng::Constraints::none);
    body->set_rotation(0);
    body->set_constraints(eng::Constraints::freeze_rotation);
    body->set_rotation(0);
  }
  show(JumpButton, true);
  show(DisabledJumpButton, false);
}

}  // namespace game
