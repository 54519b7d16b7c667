/*
 * Reads content files on demand and keeps what it has read, so each template is parsed and checked
 * once and then shared by pointer. A lookup goes from the template cache to the files, converts
 * Tiled sections to the object form, and follows every nested template before storing the result.
 * Copies with parameters are cached apart from the plain templates. Bad data is raised as a
 * DataError or through the LoadContext of whoever asked.
 */
#include "engine/data/content.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/data/template_parameters.hpp"
#include "engine/data/tiled_section.hpp"

namespace eng {

Content::Content(std::filesystem::path dir) : dir_(std::move(dir)) {}
Content::~Content() = default;

// Cached under the relative path as given. A file that fails to read or parse is not stored, so
// the next request tries it again.
std::shared_ptr<const nlohmann::json> Content::json_file(std::string_view relative) {
  auto it = files_.find(relative);
  if (it != files_.end()) return it->second;
  const std::filesystem::path p = path(relative);
  std::string text, error;
  if (!read_text_file(p, text, error)) throw DataError{p.string(), "", "", error};
  auto j = std::make_shared<nlohmann::json>();
  try {
    *j = parse_json(text);
  } catch (const JsonTextError& e) {
    throw DataError{p.string(), "", "", e.what()};
  }
  files_.emplace(std::string(relative), j);
  return j;
}

const Template* Content::find_template(const std::string& name, const LoadContext& c) {
  std::vector<std::string> expanding;
  return find_template(name, c, expanding);
}

// The list expanding holds the names being read right now, outermost first. A template enters
// templates_ only after its nested ones pass, so a cycle cannot be hidden by the cache.
const Template* Content::find_template(const std::string& name, const LoadContext& c,
                                       std::vector<std::string>& expanding) {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second.get();
  // If A contains B and B contains A, the list is A, B when A is asked for again, and the message
  // shows A → B → A.
  if (std::find(expanding.begin(), expanding.end(), name) != expanding.end()) {
    std::string chain;
    for (const std::string& n : expanding) chain += n + " → ";
    c.fail("the template '" + name + "' is built from itself (" + chain + name + ")");
  }
  // A template file, else a course section drawn in Tiled; the name is one plain file name.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    c.fail("no template named '" + name + "'");
  // Tried in order: templates/NAME.json, sections/NAME.tmj, sections/NAME.json. The loop tests the
  // previous path before moving to the next, so the last one is tested after it.
  std::string rel = "templates/" + name + ".json";
  bool section = false;
  for (const char* candidate : {"sections/%.tmj", "sections/%.json"}) {
    if (std::filesystem::exists(path(rel))) break;
    rel = candidate;
    rel.replace(rel.find('%'), 1, name);
    section = true;
  }
  if (!std::filesystem::exists(path(rel))) c.fail("no template named '" + name + "' (nor a section of that name)");
  auto t = std::make_unique<Template>();
  t->name = name;
  t->file = path(rel).string();
  t->data = json_file(rel);
  t->spawn = &spawn_copy;
  if (section)
    t->data = std::make_shared<const nlohmann::json>(
        tiled_section_to_object(*t->data, name, t->file, *this, &t->section_length));
  if (!t->data->is_object()) throw DataError{t->file, "", "", "a template is one object"};
  // The templates it is built from are checked now, so that a cycle is bad data at load, not a
  // stack overflow at the first spawn.
  expanding.push_back(name);
  check_nested(*t->data, *t, expanding, "");
  expanding.pop_back();
  // The map owns the template through a unique_ptr, so this address stays valid as the map grows.
  const Template* raw = t.get();
  templates_.emplace(name, std::move(t));
  read_order_.push_back(raw);
  return raw;
}

// Walks the object tree and looks up each template it names, which reads and checks that one in
// turn. The object path is built for error messages, such as "Course/Gate", with "?" for an object
// without a name.
void Content::check_nested(const nlohmann::json& d, const Template& t, std::vector<std::string>& expanding,
                           const std::string& object) {
  if (!d.is_object()) return;  // the builder reports it, with its place
  const std::string here = object + (object.empty() ? "" : "/") +
                           (d.contains("name") && d["name"].is_string() ? d["name"].get<std::string>() : "?");
  if (d.contains("template") && d["template"].is_string()) {
    LoadContext c;
    c.file = t.file;
    c.object = here;
    c.field = "template";
    find_template(d["template"].get<std::string>(), c, expanding);
  }
  if (d.contains("children") && d["children"].is_array())
    for (const nlohmann::json& ch : d["children"]) check_nested(ch, t, expanding, here);
}

const Template& Content::template_named(const std::string& name) {
  LoadContext c;
  c.file = path("templates").string();
  return *find_template(name, c);
}

// One expanded copy per template and parameter set, so equal requests share its data and
// prototype. JSON objects keep their keys sorted, so {"b":1,"a":2} and {"a":2,"b":1} give the same
// key.
const Template* Content::with_parameters(const Template& t, const nlohmann::json& with, const LoadContext& c) {
  std::string key = t.name + '\n' + with.dump();
  auto it = copies_.find(key);
  if (it != copies_.end()) return it->second.get();
  auto copy = std::make_unique<Template>();
  copy->name = t.name;
  copy->file = t.file;
  copy->spawn = t.spawn;
  copy->data = std::make_shared<const nlohmann::json>(expand_template(*t.data, t.file, with, c));
  const Template* raw = copy.get();
  copies_.emplace(std::move(key), std::move(copy));
  return raw;
}

// Releases the built prototypes but keeps the parsed data, so pointers to templates stay valid.
void Content::drop_prototypes() {
  for (auto& [name, t] : templates_) t->prototype.reset();
  for (auto& [key, t] : copies_) t->prototype.reset();
}

// Tells only whether the file exists, not whether it parses. A name with a slash is refused, so
// just files directly in scenes count.
bool Content::has_scene(std::string_view name) const {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         std::filesystem::exists(dir_ / "scenes" / (std::string(name) + ".json"));
}

}  // namespace eng
