/*
 * Hands the component classes of the game world to the engine's class registry, one add call per
 * concrete class, plus one rule for templates. The calls run in a single straight pass, grouped as
 * the headers are by folder: the general ones first, then chase, course, hazards, mobs and
 * scenery. The registry passed in is the only state touched, and no component is created here.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/world/CameraFollow.hpp"
#include "game/world/DestroyInXSeconds.hpp"
#include "game/world/Parallax.hpp"
#include "game/world/chase/Avalanche.hpp"
#include "game/world/chase/LvlManager.hpp"
#include "game/world/course/DestroyerScript.hpp"
#include "game/world/course/LowLvlSpawner.hpp"
#include "game/world/course/MapActivator.hpp"
#include "game/world/course/NewLevel.hpp"
#include "game/world/course/NewStart.hpp"
#include "game/world/course/RandomBonus.hpp"
#include "game/world/course/RandomCrystalSpawn.hpp"
#include "game/world/course/RandomPlatformSpawn.hpp"
#include "game/world/course/RestartMapVersion.hpp"
#include "game/world/course/RubySpawner.hpp"
#include "game/world/course/section_layout.hpp"
#include "game/world/hazards/DamageHazard.hpp"
#include "game/world/hazards/Dead.hpp"
#include "game/world/hazards/Dead1.hpp"
#include "game/world/hazards/Death.hpp"
#include "game/world/hazards/DestroyResist.hpp"
#include "game/world/hazards/KillOnCollide.hpp"
#include "game/world/hazards/MudDamage.hpp"
#include "game/world/hazards/Spike.hpp"
#include "game/world/hazards/SwampDie.hpp"
#include "game/world/hazards/SwampScript.hpp"
#include "game/world/hazards/TutorialSpike.hpp"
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
#include "game/world/scenery/ChangeBackGroundToDark.hpp"
#include "game/world/scenery/CloudFollow.hpp"
#include "game/world/scenery/FadeIn.hpp"
#include "game/world/scenery/Grass.hpp"
#include "game/world/scenery/Gride.hpp"
#include "game/world/scenery/MovingClounds.hpp"
#include "game/world/scenery/gg.hpp"

namespace game {

// A new component needs both its header among the includes and an add line here, since nothing in
// this function finds classes by itself.
void register_world_classes(eng::ClassRegistry& r) {
  r.add<DestroyInXSeconds>();
  r.add<Parallax>();
  r.add<CameraFollow>();

  r.add<Avalanche>();
  r.add<LvlManager>();

  r.add<LowLvlSpawner>();
  r.add<RandomPlatformSpawn>();
  r.add<RandomPlatformSpawn3>();
  r.add<RandomCrystalSpawn>();
  r.add<RubySpawner>();
  r.add<RandomBonus>();
  r.add<MapActivator>();
  r.add<DestroyerScript>();
  r.add<NewLevel>();
  r.add<NewStart>();
  r.add<RestartMapVersion>();
  // The one entry that is not a class: the function's address is passed, not a result, so changing
  // the signature of check_section_layout affects this call too.
  r.add_template_rule(&check_section_layout);

  r.add<CloudDamage>();
  r.add<CloudDamage10dmg>();
  r.add<CloudDamagelvl2>();
  r.add<CloudDamagelvl3>();
  r.add<MudTouchDamage>();
  r.add<FlyToxicDamage>();
  r.add<SkyCloudDamage>();
  r.add<Spike>();
  r.add<TutorialSpike>();
  r.add<Dead>();
  r.add<Dead1>();
  r.add<Death>();
  r.add<KillOnCollide>();
  r.add<SwampDie>();
  r.add<SwampScript>();
  r.add<DestroyResist>();
  r.add<MudDamage>();

  r.add<ENEMY>();
  r.add<Enemy2>();
  r.add<FliesCloud>();
  r.add<Fly>();
  r.add<EnemyJump>();
  // The shared base JumpTrigger is left out: its constructor is protected and wants a tag, which
  // each of these two final classes supplies.
  r.add<JumpTriggerForEnemy>();
  r.add<JumpTriggerForEnemyOnPlayer>();
  // As with the jump triggers, only the tagged variants are listed, not their base MobAttack.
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

  r.add<MovingClounds>();
  r.add<CloudFollow>();
  r.add<ChangeBackGroundToDark>();
  // The three fades share the update of Fade, which is not registered itself. They stay separate
  // classes because FadeIn describes no R, G and B fields, while the other two do.
  r.add<FadeIn>();
  r.add<FadeOut>();
  r.add<FadeOut1>();
  r.add<Gride>();
  r.add<Grass>();
  // Declared in Grass.hpp, so dropping that include would break this line as well.
  r.add<HZ>();
  r.add<gg>();
  r.add<OffAnimator>();
}

}  // namespace game
