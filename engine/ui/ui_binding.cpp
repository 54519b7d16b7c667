/*
 * Connects the object, component and operation named in data to something callable. load() checks
 * the JSON and hands the names to bind(), which stores them and looks up the component and its
 * operation. call() then uses only the resolved pair, with no lookup by name. The names are kept
 * so that remap() can bind a cloned object again and dump() can write the binding out.
 */
#include "engine/ui/ui_binding.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json_text.hpp"

namespace eng {

bool UiBinding::bind(GameObject* t, std::string_view comp_in, std::string_view oper_in, std::string& error) {
  // Copied first: the views may point into this binding's own strings, which are assigned here.
  std::string comp_copy(comp_in), oper_copy(oper_in);
  const std::string_view comp = comp_copy, oper = oper_copy;
  target = t;
  component = comp_copy;
  operation = oper_copy;
  // Clearing the old result before the checks means a failed bind keeps the new names for
  // reference but leaves call() with nothing to run.
  resolved.reset();
  op = nullptr;
  if (!t) {
    error = "no target object";
    return false;
  }
  Component* c = t->get_component(comp);
  if (!c) {
    error = "object '" + t->path() + "' has no component '" + component + "'";
    return false;
  }
  const OperationInfo* o = c->class_info().operation(oper);
  if (!o) {
    std::string known;
    // Joins the names with commas, so the message can end in "(it has: Pause, Resume)".
    for (const OperationInfo& k : c->class_info().operations) known += (known.empty() ? "" : ", ") + k.name;
    error = "'" + component + "' on '" + t->path() + "' has no operation '" + operation + "'" +
            (known.empty() ? " (it has none)" : " (it has: " + known + ")");
    return false;
  }
  resolved = c;
  op = o;
  return true;
}

bool UiBinding::call() const {
  // The Ref is checked at each call because the component can disappear after binding; op is used
  // only while it is still there.
  Component* c = resolved.get();
  if (!c || !op) return false;
  op->call(*c);
  return true;
}

void FieldTraits<UiBinding>::load(UiBinding& b, const nlohmann::json& j, const LoadContext& c) {
  if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("operation") ||
      !j["target"].is_string() || !j["component"].is_string() || !j["operation"].is_string())
    c.fail("a binding is {\"target\": \"Path/To/Object\", \"component\": \"Class\", \"operation\": \"Name\"}, got " +
           brief_json(j));
  // Extra keys are refused, so a misspelt one is reported instead of being silently ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "component" && it.key() != "operation")
      c.fail("unknown key '" + it.key() + "' in binding (expected target, component, operation)");
  const std::string path = j["target"].get<std::string>();
  GameObject* t = c.require(path, "binding target: ");
  std::string error;
  if (!b.bind(t, j["component"].get<std::string>(), j["operation"].get<std::string>(), error))
    c.fail("binding: " + error);
}
void FieldTraits<UiBinding>::remap(UiBinding& b, const CloneMap& m) {
  // If the map gives no object, the binding stays as it was.
  if (GameObject* t = m.object(b.target.get())) {
    std::string error;
    b.bind(t, b.component, b.operation, error);  // the copy has the same components
  }
}
void FieldTraits<UiBinding>::dump(const UiBinding& b, nlohmann::json& out) {
  const GameObject* t = b.target.get();
  // A target that is gone has no path, so null is written while the stored names are kept.
  out = nlohmann::json{{"target", t ? nlohmann::json(t->path()) : nlohmann::json(nullptr)},
                       {"component", b.component},
                       {"operation", b.operation}};
}

}  // namespace eng
