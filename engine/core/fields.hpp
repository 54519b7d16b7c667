#pragma once
// Field tables: every component class declares its fields once (name, type, member). The one table
// loads the component from data, writes the state dump, and lets scripts and tests set fields.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Engine;
class Scene;
struct Template;

// A data error names the file, the object and the field; loading stops at the first one.
struct DataError {
  std::string file, object, field, message;
  std::string what() const;
};

// Where a value is being loaded: used to resolve object paths and to name the place of an error.
struct LoadContext {
  Engine* engine = nullptr;
  Scene* scene = nullptr;
  GameObject* root = nullptr;  // template root; null when loading a scene (paths are from the scene)
  std::string root_name;       // the root's name in its own file (an instance may rename it)
  std::string file;
  std::string object;  // path of the object being loaded, for messages
  std::string field;
  // While a template is built into its prototype, a path outside the template (an object of the
  // scene it will be spawned into) is left for each copy to resolve: see Unresolved.
  bool defer_unresolved = false;
  GameObject* resolve(std::string_view path) const;  // null if not found
  // resolve, or a data error naming the path (or Unresolved while building a prototype)
  GameObject* require(std::string_view path, const std::string& what) const;
  [[noreturn]] void fail(const std::string& message) const;
};

// Thrown by LoadContext::require while a prototype is built: the field is loaded again, from its
// data, in each copy, against the scene the copy lives in.
struct Unresolved {};

// Copying a prototype: its objects and components, each with its copy.
struct CloneMap {
  std::vector<std::pair<const GameObject*, GameObject*>> objects;
  std::vector<std::pair<const Component*, Component*>> components;
  GameObject* object(const GameObject* o) const;  // the copy of a prototype object, or null
  Component* component(const Component* c) const;
};

// How one C++ type is read from data and written to the dump. Specialised per type.
template <class T>
struct FieldTraits;

struct FieldInfo {
  std::string name;
  std::string type;
  std::function<void(Component&, const nlohmann::json&, const LoadContext&)> load;
  std::function<void(const Component&, nlohmann::json&)> dump;
  // Copies the value from a prototype's component to its copy, references remapped into the copy.
  std::function<void(Component& dst, const Component& src, const CloneMap& map)> copy;
};

using OperationFn = void (*)(Component&);
struct OperationInfo {
  std::string name;
  std::function<void(Component&)> call;
};

struct ClassInfo {
  std::string name;
  std::function<Component*(GameObject&)> create;  // adds a new instance to the object
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  const ClassInfo* base = nullptr;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
};

struct LayerMask {
  uint32_t bits = 0;
  bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace eng
