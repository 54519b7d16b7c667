#include "engine/ui/ui_binding.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace eng {

bool UiBinding::bind(GameObject* t, std::string_view comp, std::string_view oper, std::string& error) {
  target = t;
  component = std::string(comp);
  operation = std::string(oper);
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
  Component* c = resolved.get();
  if (!c || !op) return false;
  op->call(*c);
  return true;
}

}  // namespace eng
