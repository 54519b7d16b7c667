/*
 * Chooses between the canvas's loader and a direct background load. A loader that is inactive or
 * disabled is passed over, and the time scale is then reset here because no loader does it.
 */
#include "game/scenes/load_by_index.hpp"

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/scenes/SceneLoaderOLD.hpp"

namespace game {

void load_by_index(eng::Component& from, int sceneIndex) {
  if (eng::GameObject* canvas = from.scene().find_with_tag(tags::Canvas))
    if (SceneLoaderOLD* loader = canvas->get_component<SceneLoaderOLD>(); loader && loader->active_and_enabled()) {
      loader->LoadAsynchronously(sceneIndex);
      return;
    }
  from.engine().time().time_scale = 1;
  from.engine().load_scene_in_background(sceneIndex);
}

}  // namespace game
