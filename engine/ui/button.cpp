/*
 * Turns presses and clicks into calls of the bound operations, and loads key bindings from data.
 * The pointer handlers and click() share the press count, which also decides the tint. Bad names
 * are refused when a binding is made, so click() does not look them up.
 */
#include "engine/ui/button.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json_text.hpp"

namespace eng {

template <>
struct FieldTraits<KeyBinding> {
  static constexpr const char* type = "key";
  static void load(KeyBinding& k, const nlohmann::json& j, const LoadContext& c) {
    if (!j.is_string()) c.fail("expected a key name, got " + brief_json(j));
    k.name = j.get<std::string>();
    k.key = key_from_name(k.name);
    if (k.key == Key::unknown) c.fail("unknown key '" + k.name + "'");
  }
  static void dump(const KeyBinding& k, nlohmann::json& out) { out = k.name; }
};

// Disabled wins over pressed: a button switched off while held shows the disabled colour.
Color Button::tint() const {
  if (!interactable_) return disabled_color;
  return pressed() ? pressed_color : normal_color;
}

void Button::add_on_click(GameObject& target, std::string_view component, std::string_view operation) {
  UiBinding b;
  std::string error;
  // Bound before it is added, so a failed binding leaves on_click unchanged.
  if (!b.bind(&target, component, operation, error))
    throw std::invalid_argument("Button on '" + object().path() + "': " + error);
  on_click.push_back(std::move(b));
}

void Button::add_key(std::string_view key_name) {
  const Key k = key_from_name(key_name);
  if (k == Key::unknown) throw std::invalid_argument("Button: unknown key '" + std::string(key_name) + "'");
  keys.push_back({std::string(key_name), k});
}

void Button::on_pointer_down() {
  // A count, not a flag: with two presses down, one release leaves the button pressed.
  ++presses_;
  if (act_on_press) click();
}

void Button::click() {
  if (!accepts_input()) return;
  // An operation may hide, remove or replace anything, this button included: re-check each time.
  Ref<Button> self(this);
  // The size is read anew each round because an operation may change the list. Hiding the button
  // midway does not stop the remaining operations, as accepts_input() is asked only once.
  for (size_t i = 0; self && i < on_click.size(); ++i) {
    // A copy, since the call may change on_click and so invalidate a reference into it.
    const UiBinding b = on_click[i];
    b.call();
  }
}

void Button::on_disable() {
  // A hidden button shows its normal look when it comes back; the release still reaches it.
  presses_ = 0;
}

ENG_DESCRIBE(Button) {
  c.property("interactable", &Button::interactable, &Button::set_interactable)
      .field("on_click", &Button::on_click)
      .field("normal_color", &Button::normal_color)
      .field("pressed_color", &Button::pressed_color)
      .field("disabled_color", &Button::disabled_color)
      .field("keys", &Button::keys)
      .field("act_on_press", &Button::act_on_press)
      .readonly("pressed", &Button::pressed);
}

}  // namespace eng
