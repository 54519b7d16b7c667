#pragma once
#include <nlohmann/json_fwd.hpp>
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

// Read and written as {"target": "Path/To/Object", "component": "Class", "operation": "Name"}.
template <>
struct FieldTraits<UiBinding> {
  static constexpr const char* type = "binding";
  static void load(UiBinding& b, const nlohmann::json& j, const LoadContext& c);
  static void dump(const UiBinding& b, nlohmann::json& out);
  static void remap(UiBinding& b, const CloneMap& m);  // a copy's binding targets the copied object
};

}  // namespace eng
