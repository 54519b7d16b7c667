#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/run/Damage.hpp"
#include "game/run/FallFloor.hpp"
#include "game/run/FlashOnReviveScript.hpp"

namespace game {

void register_run_classes(eng::ClassRegistry& r) {
  r.add<Damage>();
  r.add<FlashOnReviveScript>();
  r.add<FallFloor>();
}

}  // namespace game
