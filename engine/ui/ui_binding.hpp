#pragma once
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/core/handle.hpp"

namespace eng {

class Component;
class GameObject;

// One operation bound to a UI event, in data:
//   {"target": "Canvas/Panels/Pause", "component": "CanvasButtons", "operation": "Pause"}
// The object, its component and the operation are resolved when the binding is loaded; a name
// that does not resolve is a data error naming it.
struct UiBinding {
  Ref<GameObject> target;
  std::string component;
  std::string operation;
  Ref<Component> resolved;            // the component on `target`
  const OperationInfo* op = nullptr;  // its operation

  // Resolves the binding; on failure returns false and says why in `error`.
  bool bind(GameObject* target, std::string_view component, std::string_view operation, std::string& error);
  // Calls the operation; false (and nothing happens) if the target is gone.
  bool call() const;
};

}  // namespace eng
