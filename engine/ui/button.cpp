#include "engine/ui/button.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json_text.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"

namespace eng {

template <>
struct FieldTraits<UiBinding> {
  static constexpr const char* type = "binding";
  static void load(UiBinding& b, const nlohmann::json& j, const LoadContext& c) {
    if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("operation") ||
        !j["target"].is_string() || !j["component"].is_string() || !j["operation"].is_string())
      c.fail("a binding is {\"target\": \"Path/To/Object\", \"component\": \"Class\", \"operation\": \"Name\"}, got " +
             brief_json(j));
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "operation")
        c.fail("unknown key '" + it.key() + "' in binding (expected target, component, operation)");
    const std::string path = j["target"].get<std::string>();
    GameObject* t = c.resolve(path);
    if (!t) c.fail("binding target: no object at path '" + path + "'");
    std::string error;
    if (!b.bind(t, j["component"].get<std::string>(), j["operation"].get<std::string>(), error))
      c.fail("binding: " + error);
  }
  static void dump(const UiBinding& b, nlohmann::json& out) {
    const GameObject* t = b.target.get();
    out = nlohmann::json{{"target", t ? nlohmann::json(t->path()) : nlohmann::json(nullptr)},
                         {"component", b.component},
                         {"operation", b.operation}};
  }
};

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

Color Button::tint() const {
  if (!interactable_) return disabled_color;
  return pressed() ? pressed_color : normal_color;
}

void Button::add_on_click(GameObject& target, std::string_view component, std::string_view operation) {
  UiBinding b;
  std::string error;
  if (!b.bind(&target, component, operation, error))
    throw std::invalid_argument("Button on '" + object().path() + "': " + error);
  on_click.push_back(std::move(b));
}

void Button::add_key(std::string_view key_name) {
  const Key k = key_from_name(key_name);
  if (k == Key::unknown) throw std::invalid_argument("Button: unknown key '" + std::string(key_name) + "'");
  keys.push_back({std::string(key_name), k});
}

void Button::click() {
  if (!accepts_input()) return;
  // An operation may hide, remove or replace anything, this button included: re-check each time.
  Ref<Button> self(this);
  for (size_t i = 0; self && i < on_click.size(); ++i) {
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
      .readonly("pressed", &Button::pressed);
}

}  // namespace eng
