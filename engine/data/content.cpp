#include "engine/data/content.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

Content::Content(std::filesystem::path dir) : dir_(std::move(dir)) {}
Content::~Content() = default;

std::shared_ptr<const nlohmann::json> Content::json_file(std::string_view relative) {
  auto it = files_.find(relative);
  if (it != files_.end()) return it->second;
  const std::filesystem::path p = path(relative);
  std::ifstream in(p, std::ios::binary);
  if (!in) throw DataError{p.string(), "", "", "cannot open the file"};
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = std::make_shared<nlohmann::json>();
  try {
    *j = nlohmann::json::parse(ss.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError{p.string(), "", "", std::string("not valid JSON: ") + e.what()};
  }
  files_.emplace(std::string(relative), j);
  return j;
}

const Template* Content::find_template(const std::string& name, const LoadContext& c) {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second.get();
  const std::string rel = "templates/" + name + ".json";
  if (name.empty() || name.find("..") != std::string::npos || !std::filesystem::exists(path(rel)))
    c.fail("no template named '" + name + "'");
  auto t = std::make_unique<Template>();
  t->name = name;
  t->file = path(rel).string();
  t->data = json_file(rel);
  if (!t->data->is_object()) throw DataError{t->file, "", "", "a template is one object"};
  const Template* raw = t.get();
  templates_.emplace(name, std::move(t));
  return raw;
}

const Template& Content::template_named(const std::string& name) {
  LoadContext c;
  c.file = path("templates").string();
  return *find_template(name, c);
}

bool Content::has_scene(std::string_view name) const {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         std::filesystem::exists(dir_ / "scenes" / (std::string(name) + ".json"));
}

}  // namespace eng
