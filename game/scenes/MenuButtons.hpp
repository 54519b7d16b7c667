#pragma once
// The main menu's four world-space sprite buttons (each an object with a SpriteRenderer and a
// Button, hit on its sprite) and BUT, which does nothing.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/scenes/menu_button.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class ButtonPLAY : public MenuSceneButton {
  ENG_COMPONENT(ButtonPLAY)
 protected:
  std::string_view target_scene() const override;
};

class ButtonSHOP : public MenuSceneButton {
  ENG_COMPONENT(ButtonSHOP)
 protected:
  std::string_view target_scene() const override;
};

class ButtonSTATS : public MenuSceneButton {
  ENG_COMPONENT(ButtonSTATS)
 protected:
  std::string_view target_scene() const override;
};

// Released over it: plays the click and asks the program to close (the save is written at exit).
class ButtonQUIT : public eng::Component {
  ENG_COMPONENT(ButtonQUIT)
 public:
  eng::Ref<eng::AudioSource> LeavesSource;  // at creation: the object named "HitSound"

  void awake() override;
  void on_pointer_click() override;

 private:
  eng::Routine Quit();
};

class BUT : public eng::Component {
  ENG_COMPONENT(BUT)
};

}  // namespace game
