#pragma once
// A template: an object tree described in data, spawned as copies. The data layer reads them
// (content/templates/NAME.json, content/sections/NAME.tmj) and says how a copy is made; the core
// only asks for one.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class GameObject;
class Scene;
struct LoadContext;
struct Prototype;

struct Template {
  std::string name;
  std::string file;
  std::shared_ptr<const nlohmann::json> data;
  mutable std::shared_ptr<Prototype> prototype;  // built on first spawn, or by the start's check
  double section_length = -1;                     // a course section's length (its map's width); -1 otherwise
  // Builds a copy under parent while the scene loads (Scene::instantiate brings it to life).
  GameObject& (*spawn)(Scene& scene, const Template& t, GameObject* parent) = nullptr;
};

// Where templates come from, by name: the content folder.
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  // The template, or a data error through c naming the field that asked for it.
  virtual const Template* find_template(const std::string& name, const LoadContext& c) = 0;
};

}  // namespace eng
