/*
 * Each update copies the hero's facing and ground state, sets the button to match and starts a
 * cast if one was requested; AttackSpawn then creates the projectile and its particles.
 */
#include "game/player/attacks/ProjectilePlayersCastFromAir.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float SpawnDelay = 0.3f;
}  // namespace

ENG_DESCRIBE(ProjectilePlayersCastFromAir) {
  using P = ProjectilePlayersCastFromAir;
  c.base<LeafCast>()
      .field("ProjectileFromAir", &P::ProjectileFromAir)
      .field("ParticlesFromLeg", &P::ParticlesFromLeg)
      .field("ProjectileCastFromAirButton", &P::ProjectileCastFromAirButton)
      .field("SpawnPoint", &P::SpawnPoint)
      .field("m_FacingRight", &P::m_FacingRight)
      .op("AttackSpawn", &P::AttackSpawn);
}

void ProjectilePlayersCastFromAir::update() {
  const PlatformerCharacter2D* h = hero();
  if (!h) {
    show_button(ProjectileCastFromAirButton, false);
    return;
  }
  m_FacingRight = h->m_FacingRight;
  Grounded = h->m_Grounded;
  show_button(ProjectileCastFromAirButton, !Grounded);

  // Grounded was refreshed above, so the cast calls run with this frame's value.
  if (!cast_requested()) return;
  begin_cast(SpawnDelay, anim::ProjectileCastFromAir);
}

void ProjectilePlayersCastFromAir::AttackSpawn() {
  // AttackSpawn is also a described op, so it checks for the hero itself instead of relying on
  // update.
  if (!hero()) return;
  spawn(ProjectileFromAir, SpawnPoint);
  // The particles are optional and appear at this object's position, not at SpawnPoint.
  if (ParticlesFromLeg) scene().try_instantiate(*ParticlesFromLeg, object().position(), 0);
}

}  // namespace game
