#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/input/keys.hpp"
#include "engine/ui/ui_binding.hpp"

namespace eng {

// A key bound to a button, by name (eng::key_from_name); an unknown name is a data error.
struct KeyBinding {
  std::string name;
  Key key = Key::unknown;
};

// A pressable UI element (or, with a SpriteRenderer and no RectTransform, a world-space button).
// A release over the button that was pressed calls every operation in `on_click`, in order; with
// `act_on_press` (the run's action controls: jump, slide, dash) the press itself calls them.
// Its look tints the object's Image: normal, pressed while held, disabled while not interactable.
// A bound key acts as a press and release on it, only while it is shown and interactable.
class Button : public Component {
  ENG_COMPONENT(Button)
 public:
  std::vector<UiBinding> on_click;
  Color normal_color{1, 1, 1, 1};
  Color pressed_color{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color{0.55f, 0.55f, 0.55f, 0.6f};
  std::vector<KeyBinding> keys;
  bool act_on_press = false;

  bool interactable() const { return interactable_; }
  void set_interactable(bool i) { interactable_ = i; }
  // Shown, enabled and interactable: pointer and keys reach it.
  bool accepts_input() const { return interactable_ && active_and_enabled(); }
  bool pressed() const { return presses_ > 0; }
  Color tint() const;  // the look now, multiplied into the Image's colour when drawn

  // Binding from code; a bad name throws std::invalid_argument saying which.
  void add_on_click(GameObject& target, std::string_view component, std::string_view operation);
  void add_key(std::string_view key_name);
  void click();  // calls the bound operations (only if it accepts input)

  void on_pointer_down() override;
  void on_pointer_up() override { presses_ = presses_ > 0 ? presses_ - 1 : 0; }
  void on_pointer_click() override {
    if (!act_on_press) click();
  }
  void on_disable() override;

 private:
  friend class Ui;
  bool interactable_ = true;
  int presses_ = 0;
  bool key_held_ = false;  // pressed through one of its keys
};

}  // namespace eng
