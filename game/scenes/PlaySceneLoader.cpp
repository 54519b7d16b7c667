/*
 * Hands the load to the shared load_with_progress routine, giving it the addresses of its own
 * fields so that the routine writes the display through them.
 */
#include "game/scenes/PlaySceneLoader.hpp"

#include "engine/core/describe.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/loading_display.hpp"

namespace game {

ENG_DESCRIBE(PlaySceneLoader) {
  c.field("loadingScreen", &PlaySceneLoader::loadingScreen)
      .field("slider", &PlaySceneLoader::slider)
      .field("progText", &PlaySceneLoader::progText)
      .field("lol", &PlaySceneLoader::lol)
      .field("sceneIndex", &PlaySceneLoader::sceneIndex)
      .op("LoadLevel", static_cast<void (PlaySceneLoader::*)()>(&PlaySceneLoader::LoadLevel));
}

// The final false leaves the time scale as it is.
void PlaySceneLoader::LoadLevel(int index) {
  start_routine(load_with_progress(*this, index, {&loadingScreen, &slider, &progText, &lol}, false));
}

}  // namespace game
