/*
 * Adds the mob, platform and trigger component classes to a registry in one call. Some headers
 * supply several entries: PlatformScript.hpp alone accounts for PlatformScript, PassThrought and
 * PassThroughtForEnemies. Nothing is collected automatically, so a new class needs its own add
 * line here as well as the include that defines it.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/world/mobs/BecomeStableInTime.hpp"
#include "game/world/mobs/ENEMY.hpp"
#include "game/world/mobs/EnemyJump.hpp"
#include "game/world/mobs/FliesCloud.hpp"
#include "game/world/mobs/GrasshopperENEMY.hpp"
#include "game/world/mobs/MobAttackAnim.hpp"
#include "game/world/mobs/MobGroundChecker.hpp"
#include "game/world/mobs/MoovingPlatform.hpp"
#include "game/world/mobs/ObstacleChecker.hpp"
#include "game/world/mobs/PlatformScript.hpp"
#include "game/world/mobs/Slower.hpp"
#include "game/world/mobs/SpringScript.hpp"

namespace game {

// Fills the caller's registry and keeps no state of its own.
void register_mob_classes(eng::ClassRegistry& r) {
  r.add<ENEMY>();
  r.add<Enemy2>();
  r.add<FliesCloud>();
  r.add<Fly>();
  r.add<EnemyJump>();
  r.add<JumpTriggerForEnemy>();
  r.add<JumpTriggerForEnemyOnPlayer>();
  r.add<MobAttackAnim>();
  r.add<MobAttackWhenControlled>();
  r.add<MobGroundChecker>();
  r.add<GrasshopperENEMY>();
  r.add<MoovingPlatform>();
  r.add<PlatformScript>();
  r.add<PassThrought>();
  r.add<PassThroughtForEnemies>();
  r.add<BecomeStableInTime>();
  r.add<SpringScript>();
  r.add<Slower>();
  r.add<ObstacleChecker>();
}

}  // namespace game
