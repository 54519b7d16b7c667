/*
 * Adds the hazard components to the class registry that the caller passes in, one call per class.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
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

namespace game {

// A new hazard needs both its header above and a line here; including the header alone registers
// nothing.
void register_hazard_classes(eng::ClassRegistry& r) {
  // The seven classes from here to SkyCloudDamage have no header of their own name among the
  // includes.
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
  // The marker is registered like the rest although it has no behaviour; MudTouchDamage is a
  // separate class.
  r.add<MudDamage>();
}

}  // namespace game
