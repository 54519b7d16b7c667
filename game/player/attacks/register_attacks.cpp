/*
 * Adds the hero's attack classes to the class registry the caller passes in, with one add call per
 * type; a new attack class needs both its header and its own line in the function below.
 */
#include "engine/core/registry.hpp"
#include "game/player/attacks/AlphaSkill.hpp"
#include "game/player/attacks/ExplosionScript.hpp"
#include "game/player/attacks/LeafExplosionScript.hpp"
#include "game/player/attacks/PlayersProjectile.hpp"
#include "game/player/attacks/ProjectilePlayersCast.hpp"
#include "game/player/attacks/ProjectilePlayersCastFromAir.hpp"
#include "game/player/attacks/Projectileplus44.hpp"
#include "game/register_game.hpp"

namespace game {

void register_attack_classes(eng::ClassRegistry& r) {
  r.add<ProjectilePlayersCast>();
  r.add<ProjectilePlayersCastFromAir>();
  r.add<PlayersProjectile>();
  r.add<Projectileplus44>();
  r.add<AlphaSkill>();
  r.add<ExplosionScript>();
  r.add<LeafExplosionScript>();
}

}  // namespace game
