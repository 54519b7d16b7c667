#include "game/arena/DungeonLoader.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/core/engine.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/progression/level/experience.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/scenes/SceneLoaderOLD.hpp"

namespace game {

ENG_DESCRIBE(DungeonLoader) {
  c.field("LoadLevel", &DungeonLoader::LoadLevel, eng::Range{0, 999}).readonly("entered", &DungeonLoader::entered);
}

// A gate is a template dropped into sections, which cannot name the run screen's loading screen;
// it borrows the one the scene's canvas loader shows, so entering the arena shows the progress.
void DungeonLoader::start() {
  SceneLoaderOLD* own = object().get_component<SceneLoaderOLD>();
  if (!own || own->loadingScreen) return;
  eng::GameObject* canvas = scene().find_with_tag(tags::Canvas);
  SceneLoaderOLD* run_loader = canvas ? canvas->get_component<SceneLoaderOLD>() : nullptr;
  if (!run_loader || run_loader == own) return;
  own->loadingScreen = run_loader->loadingScreen;
  own->slider = run_loader->slider;
  own->progText = run_loader->progText;
}

void DungeonLoader::on_trigger_enter(eng::Collider2D& other) {
  if (entered_ || !other.object().compare_tag(tags::Player)) return;
  SceneLoaderOLD* loader = object().get_component<SceneLoaderOLD>();
  if (!loader) return;
  entered_ = true;
  // Taking the gate ends the run: its distance is paid in experience as a game over pays it, or the
  // run to the gate would count for nothing.
  if (run_scene_pays_experience(scene().name()))
    if (const DistanceCalculator1* counter = find_run_counter(scene()))
      award_run_experience(engine().prefs(), counter->distance);
  loader->LoadLevel(LoadLevel);
}

}  // namespace game
