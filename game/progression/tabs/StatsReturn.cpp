#include "game/progression/tabs/StatsReturn.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "game/scenes/ExitStats.hpp"

namespace game {

ENG_DESCRIBE(StatsReturn) {}

namespace {
int return_to = -1;
}  // namespace

void StatsReturn::return_next_to(int index) { return_to = index >= 0 ? index : -1; }

int StatsReturn::requested() { return return_to; }

void StatsReturn::start() {
  // The way back is the exit on this object; the scene's own index stands when nothing was asked.
  if (return_to >= 0)
    if (ExitStats* exit = object().get_component<ExitStats>()) exit->sceneIndex = return_to;
  return_to = -1;
}

}  // namespace game
