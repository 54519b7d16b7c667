/*
 * Swaps the sprite on press and release, and on a click requests the scene the derived class
 * names. An object without a SpriteRenderer keeps working as a button, just without the swap.
 */
#include "game/scenes/menu_button.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

void MenuSceneButton::show(const eng::SpriteRef& s) {
  if (!s) return;  // a missing sprite leaves the button as it looks
  if (eng::SpriteRenderer* r = object().get_component<eng::SpriteRenderer>()) r->set_sprite(s.sprite);
}

void MenuSceneButton::on_pointer_down() { show(Up); }
void MenuSceneButton::on_pointer_up() { show(Down); }
void MenuSceneButton::on_pointer_click() { engine().request_scene(std::string(target_scene())); }

}  // namespace game
