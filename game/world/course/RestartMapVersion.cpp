/*
 * Starts the run from code: with the flag set, it calls StartRun on the CanvasButtons beside it,
 * and without one does nothing.
 */
#include "game/world/course/RestartMapVersion.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "game/run/CanvasButtons.hpp"

namespace game {

ENG_DESCRIBE(RestartMapVersion) { c.field("Restart", &RestartMapVersion::Restart); }

void RestartMapVersion::start() {
  if (!Restart) return;
  if (CanvasButtons* buttons = object().get_component<CanvasButtons>()) buttons->StartRun();
}

}  // namespace game
