/*
 * Adds this folder's concrete component classes to the engine's class registry in a single call.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/combat/CopyAppear.hpp"
#include "game/combat/CopyDissappear.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/combat/EnemyWeapon.hpp"
#include "game/combat/Enemylvl2.hpp"
#include "game/combat/Enemylvl3.hpp"
#include "game/combat/GrDamage.hpp"
#include "game/combat/HitFeedback.hpp"
#include "game/combat/Mirror2DUserControl.hpp"
#include "game/combat/MirrorCharacter2D.hpp"
#include "game/combat/PlayerWeapon.hpp"

namespace game {

// Shared bases stay out of the list: EnemyHealth has pure virtual methods and EnemyWeapon a
// protected constructor, so neither can be created by itself. A new weapon or enemy class needs
// its own line here and its header above.
void register_combat_classes(eng::ClassRegistry& r) {
  r.add<Enemy1>();
  r.add<Enemylvl2>();
  r.add<Enemylvl3>();
  r.add<GrDamage>();
  r.add<GrassWeapon>();
  r.add<GrassWeaponKnife>();
  r.add<GrassWeaponShield>();
  r.add<DamageLvl2>();
  r.add<DamageLvl3>();
  r.add<CopyDamage>();
  r.add<KnifeDamage>();
  r.add<KnifeDamageStable>();
  r.add<ForkDamageStable>();
  r.add<CopyAppear>();
  r.add<CopyDissappear>();
  r.add<MirrorCharacter2D>();
  r.add<HitFeedback>();
  r.add<Mirror2DUserControl>();
}

}  // namespace game
