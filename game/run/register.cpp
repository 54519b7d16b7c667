/*
 * Adds the component classes of the run screen to the class registry that the caller passes in.
 * Classes are added by type alone, with no instance made here and nothing kept between calls. Each
 * add names the class as a template argument, so a new component needs its header included here as
 * well as its own add call.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/run/Damage.hpp"
#include "game/run/DisableAllControls.hpp"
#include "game/run/FallFloor.hpp"
#include "game/run/FlashOnReviveScript.hpp"
#include "game/run/GameOverScript.hpp"
#include "game/run/GhostRun.hpp"
#include "game/run/GhostSwitch.hpp"
#include "game/run/IfFalse.hpp"
#include "game/run/ReviveScript.hpp"
#include "game/run/TutorialStarter.hpp"
#include "game/run/pickups/CrystalScript.hpp"
#include "game/run/pickups/DistanceCalculator.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/FirstRuby.hpp"
#include "game/run/pickups/LeafScript.hpp"
#include "game/run/pickups/MagnitItem.hpp"
#include "game/run/pickups/Magnited.hpp"
#include "game/run/pickups/RubyScript.hpp"
#include "game/run/pickups/X2Bonus.hpp"

namespace game {

void register_run_classes(eng::ClassRegistry& r) {
  r.add<CanvasButtons>();
  r.add<Damage>();
  r.add<FlashOnReviveScript>();
  r.add<FallFloor>();
  r.add<ReviveScript>();
  r.add<GameOverScript>();
  r.add<GhostRun>();
  r.add<GhostSwitch>();
  r.add<TutorialStarter>();
  r.add<DisableAllControls>();
  r.add<IfFalse>();

  // From here on come the classes whose headers lie under pickups; those above come from the run
  // folder itself.
  r.add<DistanceCalculator1>();
  r.add<DistanceCalculator>();
  r.add<CrystalScript>();
  r.add<RubyScript>();
  r.add<X2Bonus>();
  r.add<MagnitItem>();
  r.add<LeafScript>();
  r.add<Magnited>();
  r.add<FirstRuby>();
}

}  // namespace game
