#pragma once
// An object's own keys (tag, layer, position, rotation, scale, active, persistent) as one field
// table: scene and template files, course sections and scripts set them through it, with the same
// checks and messages as a component's fields. (The name, the children and the template are the
// object's build, not keys of it.)
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

namespace eng {

class GameObject;
struct LoadContext;

// What a source of values may do beyond a file. A script sets only the tags the settings declare
// (a misspelt tag would otherwise match nothing, silently); files may tag their own objects freely.
struct KeyRules {
  bool declared_tags_only = false;
};
inline constexpr KeyRules file_rules{false};
inline constexpr KeyRules script_rules{true};

struct ObjectKey {
  const char* name;
  // Reads the value into the object; a bad value is a DataError through ctx.fail.
  void (*load)(GameObject& o, const nlohmann::json& value, const LoadContext& ctx, KeyRules rules);
};

// In the order a file's keys are applied.
std::span<const ObjectKey> object_keys();
const ObjectKey* object_key(std::string_view name);  // null for a name that is not an object key

}  // namespace eng
