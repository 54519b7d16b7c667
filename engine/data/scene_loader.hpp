#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Scene;
class GameObject;

// Scene files: content/scenes/NAME.json = {"gravity": [x, y], "objects": [OBJECT, ...]}.
// OBJECT = {"name", "tag", "layer", "active", "position", "rotation", "scale", "persistent",
//           "components": [{"type": "ClassName", FIELD: VALUE, ...}], "children": [OBJECT, ...]}
// or {"template": "NAME", ...the same keys, overriding the template's root...}.
// Object references are paths ("Parent/Child"). Throws DataError naming file, object and field.
void load_scene_file(Scene& scene, const std::string& name);

// Builds an object tree from data under `parent` (used by scene loading and instantiate).
GameObject& build_from_data(Scene& scene, const nlohmann::json& data, GameObject* parent, const std::string& file);

}  // namespace eng
