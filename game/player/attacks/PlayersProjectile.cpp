#include "game/player/attacks/PlayersProjectile.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/player/attacks/hero_facing.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float UpwardShare = 1 / 1.7f;  // of `power`
constexpr float MaxLifetime = 60;        // a leaf never outstays a minute, whatever the data says
}  // namespace

ENG_DESCRIBE(PlayersProjectile) {
  using P = PlayersProjectile;
  c.field("power", &P::power)
      .field("lifeTime", &P::lifeTime, eng::Range{0, MaxLifetime})
      .field("m_FacingRight", &P::m_FacingRight)
      .field("destroyEffect", &P::destroyEffect)
      .field("rb", &P::rb)
      .op("DestroyProjectile", &P::DestroyProjectile);
}

void PlayersProjectile::awake() {
  rb = object().get_component<eng::Rigidbody2D>();
  if (const PlatformerCharacter2D* hero = find_hero(scene())) m_FacingRight = hero->m_FacingRight;
  invoke(calls::DestroyProjectile, lifeTime);
  // Forces, not impulses: the push acts over the next physics step.
  if (eng::Rigidbody2D* body = rb.get()) {
    body->add_force({0, power * UpwardShare});
    body->add_force({m_FacingRight ? power : -power, 0});
  }
}

void PlayersProjectile::DestroyProjectile() {
  if (object().removal_pending()) return;
  if (destroyEffect) scene().try_instantiate(*destroyEffect, object().position(), 0);
  scene().destroy(object());
}

}  // namespace game
