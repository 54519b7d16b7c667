/*
 * Adds eight component classes to the registry the caller passes in, one add call per type. The
 * game/run includes supply the class types those calls name, so a new class needs both lines.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/run/Damage.hpp"
#include "game/run/DisableAllControls.hpp"
#include "game/run/FallFloor.hpp"
#include "game/run/FlashOnReviveScript.hpp"
#include "game/run/GameOverScript.hpp"
#include "game/run/IfFalse.hpp"
#include "game/run/ReviveScript.hpp"
#include "game/run/TutorialStarter.hpp"

namespace game {

void register_run_classes(eng::ClassRegistry& r) {
  r.add<Damage>();
  r.add<FlashOnReviveScript>();
  r.add<FallFloor>();
  r.add<ReviveScript>();
  r.add<GameOverScript>();
  r.add<TutorialStarter>();
  r.add<DisableAllControls>();
  r.add<IfFalse>();
}

}  // namespace game
