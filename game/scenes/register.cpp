/*
 * Adds the component classes of the menu and scene loading to the given registry.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/scenes/BackToMenu.hpp"
#include "game/scenes/ExitStats.hpp"
#include "game/scenes/MenuButtons.hpp"
#include "game/scenes/MenuTotals.hpp"
#include "game/scenes/PlaySceneLoader.hpp"
#include "game/scenes/SceneLoader.hpp"
#include "game/scenes/SceneLoaderOLD.hpp"

namespace game {

void register_scenes_classes(eng::ClassRegistry& r) {
  r.add<SceneLoader>();
  r.add<SceneLoaderOLD>();
  r.add<PlaySceneLoader>();
  r.add<ExitStats>();
  // The base of the next three, MenuSceneButton, is not added: its target_scene is pure virtual,
  // so it cannot be created.
  r.add<ButtonPLAY>();
  r.add<ButtonSHOP>();
  r.add<ButtonSTATS>();
  r.add<ButtonQUIT>();
  r.add<BUT>();
  r.add<MenuTotals>();
  r.add<BackToMenu>();
}

}  // namespace game
