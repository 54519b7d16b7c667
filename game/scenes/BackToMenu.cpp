/*
 * Offers Back as a bindable operation, which asks the engine for the menu scene by name.
 */
#include "game/scenes/BackToMenu.hpp"

#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(BackToMenu) { c.op("Back", &BackToMenu::Back); }

void BackToMenu::Back() { engine().request_scene(std::string(scenes::Menu)); }

}  // namespace game
