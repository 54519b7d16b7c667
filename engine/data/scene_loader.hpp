#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"

namespace eng {

class Component;
class Engine;
class Scene;
class GameObject;
struct FieldInfo;

// Scene files: content/scenes/NAME.json = {"gravity": [x, y], "objects": [OBJECT, ...]}.
// OBJECT = {"name", "tag", "layer", "active", "position", "rotation", "scale", "persistent",
//           "components": [{"type": "ClassName", FIELD: VALUE, ...}], "children": [OBJECT, ...]}
// or {"template": "NAME", ...the same keys, overriding the template's root...}, with "with": {...}
// for a template with parameters (engine/data/template_parameters.hpp).
// Object references are paths ("Parent/Child"). Throws DataError naming file, object and field.
void load_scene_file(Scene& scene, const std::string& name);

// A scene file built in steps, so that a loading screen can follow real work: the file and its
// bases are read, then the objects are built an entry at a time (a template's first copy builds
// its prototype), then the components' fields are loaded (sprites and sounds are read here), then
// the field settings. The scene must be loading (Scene::begin_load) throughout; its owner ends or
// aborts the load. load_scene_file is this, run to the end at once.
class SceneBuild {
 public:
  enum class Stage { files, objects, fields, settings, done };
  SceneBuild(Scene& scene, std::string name);
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  // Up to `budget` units of work (a file, an object entry, a component's fields); at least one.
  // True when the scene is built. Throws DataError naming file, object and field.
  bool step(size_t budget);
  Stage stage() const { return stage_; }
  float stage_progress() const;  // of the current stage, 0 … 1

 private:
  struct File;
  void read_file();

  Scene& scene_;
  std::string next_file_;
  std::vector<std::string> chain_;
  std::vector<std::unique_ptr<File>> files_;  // the deepest base first
  Stage stage_ = Stage::files;
  size_t file_ = 0, object_ = 0;
  size_t objects_total_ = 0, objects_done_ = 0;
  size_t fields_total_ = 0, fields_done_ = 0;
};

// A template built once into objects that never go live; spawning copies it (fields copied through
// the field tables, references into the template pointed at the copy). Fields that name objects of
// the scene the copy goes into are kept as data and loaded in each copy.
struct Prototype {
  struct Deferred {
    const Component* component;
    const FieldInfo* field;
    const nlohmann::json* value;  // inside the template's data, which the template keeps
    std::string label;            // "Class.field"
  };
  std::unique_ptr<Scene> holder;
  GameObject* root = nullptr;
  std::string file;
  int depth = 0;  // levels of children below the root
  std::vector<Deferred> deferred;
};

// A copy of the template under parent, in a scene that is loading: Template::spawn for every
// template the content reads.
GameObject& spawn_copy(Scene& scene, const Template& t, GameObject* parent);

// The template's prototype, built on first use. Throws DataError for bad data.
const Prototype& prototype_of(Engine& engine, const Template& t);

// Builds an object tree from data under `parent` (used by scene loading and tests).
GameObject& build_from_data(Scene& scene, const nlohmann::json& data, GameObject* parent, const std::string& file);

}  // namespace eng
