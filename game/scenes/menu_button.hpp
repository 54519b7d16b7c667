#pragma once
// The menu's world-space sprite buttons that change scene: the pressed look while held, the normal
// look again on release, and the scene change only when released over the same button (sliding off
// cancels; the engine's pointer routing gives the click only then).
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/render/sprite_ref.hpp"

namespace game {

class MenuSceneButton : public eng::Component {
 public:
  eng::SpriteRef Down;  // shown when the pointer is released
  eng::SpriteRef Up;    // shown while the pointer is pressed

  void on_pointer_down() override;
  void on_pointer_up() override;
  void on_pointer_click() override;

 protected:
  virtual std::string_view target_scene() const = 0;

 private:
  void show(const eng::SpriteRef& s);
};

}  // namespace game
