/*
 * Runs the shared progress routine on its own fields. Both LoadLevel forms end in
 * LoadAsynchronously, so a button and a direct caller get the same load.
 */
#include "game/scenes/SceneLoaderOLD.hpp"

#include "engine/core/describe.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/loading_display.hpp"

namespace game {

ENG_DESCRIBE(SceneLoaderOLD) {
  c.field("loadingScreen", &SceneLoaderOLD::loadingScreen)
      .field("slider", &SceneLoaderOLD::slider)
      .field("progText", &SceneLoaderOLD::progText)
      .field("lol", &SceneLoaderOLD::lol)
      .field("sceneIndex", &SceneLoaderOLD::sceneIndex)
      .op("LoadLevel", static_cast<void (SceneLoaderOLD::*)()>(&SceneLoaderOLD::LoadLevel));
}

void SceneLoaderOLD::LoadLevel(int index) { LoadAsynchronously(index); }

// The final true makes the routine set the time scale back to 1.
void SceneLoaderOLD::LoadAsynchronously(int index) {
  start_routine(load_with_progress(*this, index, {&loadingScreen, &slider, &progText, &lol}, true));
}

}  // namespace game
