#include "game/player/attacks/Projectileplus44.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/player/attacks/hero_facing.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float RightTurn = -45;  // degrees: the flame, drawn pointing up-right, points right
constexpr float LeftTurn = -225;  // ... or left
constexpr float MaxLifetime = 60;

// The object's own axes in the world.
eng::Vec2 up_of(const eng::GameObject& o) { return eng::rotate({0, 1}, o.rotation()); }
eng::Vec2 right_of(const eng::GameObject& o) { return eng::rotate({1, 0}, o.rotation()); }
}  // namespace

ENG_DESCRIBE(Projectileplus44) {
  using P = Projectileplus44;
  c.field("speed", &P::speed)
      .field("lifeTime", &P::lifeTime, eng::Range{0, MaxLifetime})
      .field("m_FacingRight", &P::m_FacingRight)
      .field("destroyEffect", &P::destroyEffect)
      .field("fireballright", &P::fireballright)
      .field("fireballleft", &P::fireballleft)
      .field("trans", &P::trans)
      .field("firF", &P::firF)
      .field("firL", &P::firL)
      .field("down", &P::down)
      .field("spawnPoint", &P::spawnPoint)
      .op("DestroyProjectile", &P::DestroyProjectile)
      .op("trans45", &P::trans45)
      .op("trans225", &P::trans225);
}

void Projectileplus44::awake() {
  hero_ = find_hero(scene());
  invoke(calls::DestroyProjectile, lifeTime);
}

void Projectileplus44::update() {
  if (const PlatformerCharacter2D* hero = hero_.get()) m_FacingRight = hero->m_FacingRight;
  // The direction is fixed once; a hero turning later does not turn the fireball.
  if (!fireballright && !fireballleft) {
    if (m_FacingRight) {
      trans45();
      fireballright = true;
    } else {
      trans225();
      fireballleft = true;
    }
  }
  // Along the fireball's up vector taken in its own frame: for a fireball spawned unrotated that is
  // straight along world x, whichever way it was turned.
  const float step = speed * time().delta();
  if (firF) translate_self(up_of(object()) * step);
  if (firL) translate_self(up_of(object()) * -step);
}

void Projectileplus44::trans45() {
  object().set_rotation(object().rotation() + RightTurn);
  trans = true;
  firF = true;
}

void Projectileplus44::trans225() {
  object().set_rotation(object().rotation() + LeftTurn);
  translate_self(right_of(object()) * -down);
  trans = true;
  firL = true;
}

void Projectileplus44::translate_self(eng::Vec2 v) {
  object().set_position(object().position() + eng::rotate(v, object().rotation()));
}

void Projectileplus44::on_collision_enter(eng::Collider2D&) {
  if (object().removal_pending()) return;  // a second contact in the same step leaves no second effect
  if (destroyEffect) {
    const eng::GameObject* at = spawnPoint.get();
    scene().try_instantiate(*destroyEffect, at ? at->position() : object().position(), 0);
  }
  scene().destroy(object());
}

void Projectileplus44::DestroyProjectile() {
  if (object().removal_pending()) return;
  if (destroyEffect) scene().try_instantiate(*destroyEffect, object().position(), 0);
  scene().destroy(object());
}

}  // namespace game
