/*
 * Turns button presses into scene loads by build index. The shop and stats operations only choose
 * an index, and every load then goes through LoadLevel, which starts the shared loading routine on
 * this component. The click sound and the player's level are fetched once in awake.
 */
#include "game/scenes/SceneLoader.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/scenes/loading_display.hpp"

namespace game {

namespace {
// From this level on the stats screen with the larger steps.
constexpr int later_stats_level = 60;
}  // namespace

ENG_DESCRIBE(SceneLoader) {
  c.field("loadingScreen", &SceneLoader::loadingScreen)
      .field("slider", &SceneLoader::slider)
      .field("progText", &SceneLoader::progText)
      .field("lol", &SceneLoader::lol)
      .field("lvl", &SceneLoader::lvl)
      .field("HitSource", &SceneLoader::HitSource)
      .field("sceneIndex", &SceneLoader::sceneIndex)
      .op("LoadLevel", static_cast<void (SceneLoader::*)()>(&SceneLoader::LoadLevel))
      .op("LoadLevelShop", &SceneLoader::LoadLevelShop)
      .op("LoadLevelStats", &SceneLoader::LoadLevelStats);
}

// The level is not read again later, so a level gained while this scene is open does not change
// the choice of stats screen.
void SceneLoader::awake() {
  if (eng::GameObject* hit = scene().find(names::HitSound)) HitSource = hit->get_component<eng::AudioSource>();
  lvl = engine().prefs().get<int>(keys::lvl, lvl);
}

void SceneLoader::LoadLevel(int index) {
  // The routine gets the addresses of this component's own fields, so they must stay in place
  // while it runs.
  start_routine(load_with_progress(*this, index, {&loadingScreen, &slider, &progText, &lol}, false));
  if (eng::AudioSource* s = HitSource.get()) s->play();
}

void SceneLoader::LoadLevelShop() { LoadLevel(scenes::Shop); }

// Level 59 still gives StatsAfterRun; level 60 is the first to give StatsFromLevel60.
void SceneLoader::LoadLevelStats() {
  LoadLevel(lvl < later_stats_level ? scenes::StatsAfterRun : scenes::StatsFromLevel60);
}

}  // namespace game
