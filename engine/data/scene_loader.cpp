/*
 * Turns the JSON of scenes and templates into objects in a Scene. Work goes in two passes: objects
 * and their components are created first, while their fields wait in a list, and the fields are
 * loaded once the whole tree stands, so that a field can refer to an object that comes later in
 * the data. A template is built once into a prototype, and each use of it is a copy of that
 * prototype; the fields that could not be resolved there are loaded again for each copy.
 * SceneBuild drives one Builder per scene file through these passes in steps of a given budget,
 * and load_scene_file runs it in one go. The lists hold pointers into the JSON, which has to stay
 * alive until the fields are loaded. Bad data ends the build with an exception that carries the
 * file, object and field.
 */
#include "engine/data/scene_loader.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/data/object_keys.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

using nlohmann::json;

namespace {

// Objects inside objects, templates included: deeper than any real tree, shallow enough that paths
// and messages stay short.
constexpr int max_object_depth = 32;

// Fields still to load: a component's whole entry ({"type": ..., FIELD: VALUE...}), or one field
// that a prototype left for its copy to resolve in the scene (field set, data is that value).
struct PendingFields {
  Component* component;
  // Points into the JSON being built from and does not own it: the document must outlive the load
  // of the fields.
  const json* data;
  LoadContext ctx;
  const FieldInfo* field = nullptr;
  std::string label;  // "Class.field", for a single field
};

// Builds objects from data or from prototypes and queues their fields, for one file and one scene.
// Call build or clone for every object first, then load_fields or load_fields_step until nothing
// is pending, and only then apply_settings, whose values would otherwise be overwritten by the
// queued ones.
class Builder {
 public:
  Builder(Scene& scene, std::string file, Prototype* building = nullptr) : scene_(scene), building_(building) {
    base_.engine = &scene.engine();
    base_.scene = &scene;
    base_.file = std::move(file);
    // Set only while a prototype is built. Contexts made from base_ inherit it, and load_one
    // relies on building_ being there to take what is deferred.
    base_.defer_unresolved = building != nullptr;
  }

  // Builds one object entry and, by recursion, its children; component fields are only queued. The
  // context is copied for each object, so that changes to it here do not reach the caller's or a
  // sibling's messages. A null root means that this object is the root of its tree.
  GameObject& build(const json& d, GameObject* parent, GameObject* root, const LoadContext& ctx, int depth = 0) {
    LoadContext here = ctx;
    here.field.clear();
    if (!d.is_object()) here.fail("an object entry must be a JSON object, got " + std::string(d.type_name()));
    // The path is put together by hand because the object does not exist yet, and errors found
    // before it is created should name it too. It is replaced by the real path once the object
    // stands.
    if (d.contains("name") && d["name"].is_string())
      here.object = (parent ? parent->path() + "/" : std::string()) + d["name"].get<std::string>();
    if (d.contains("name") && !d["name"].is_string()) {
      here.field = "name";
      here.fail("expected a string, got " + std::string(d["name"].type_name()));
    }
    if (depth > max_object_depth) {
      here.field = "children";
      here.fail("objects nest deeper than " + std::to_string(max_object_depth) + " levels");
    }
    static const std::set<std::string> keys = {"name",       "tag",        "layer",    "active",
                                               "position",   "rotation",   "scale",    "persistent",
                                               "components", "children",   "template", "with"};
    for (auto it = d.begin(); it != d.end(); ++it)
      if (!keys.count(it.key())) {
        here.field = it.key();
        here.fail(
            "unknown key (expected one of name, tag, layer, active, position, rotation, scale, persistent, "
            "components, children, template, with)");
      }
    if (d.contains("with") && !d.contains("template")) {
      here.field = "with";
      here.fail("parameters are given to a template: the object names none");
    }

    GameObject* o = nullptr;
    if (d.contains("template")) {
      here.field = "template";
      if (!d["template"].is_string()) here.fail("expected a template name");
      Content& content = scene_.engine().content();
      const Template* t = content.find_template(d["template"].get<std::string>(), here);
      // A template with parameters goes through with_parameters even when the entry has no "with";
      // an empty object is then passed. From here on t is the template with its values filled in,
      // which is what prototype_of can accept.
      if (d.contains("with") || t->data->contains("parameters")) {
        here.field = "with";
        t = content.with_parameters(*t, d.contains("with") ? d["with"] : json::object(), here);
        if ((*t->data).contains("name") && (*t->data)["name"].is_string() && !d.contains("name"))
          here.object = (parent ? parent->path() + "/" : std::string()) + (*t->data)["name"].get<std::string>();
        // Built here just to catch errors while the context still names the copy. The prototype is
        // kept on the template, so the calls below get the same one.
        try {
          prototype_of(scene_.engine(), *t);
        } catch (const DataError& e) {
          // A value that does not fit where the template puts it: the copy is named, then the place.
          here.fail("in the template, " + e.what());
        }
      }
      // The copy brings its own levels along without passing through build, so they are added
      // here. At depth 30 a template of depth 2 reaches 32 and is accepted; one of depth 3 would
      // reach 33 and fails.
      if (depth + prototype_of(scene_.engine(), *t).depth > max_object_depth) {
        here.field = "children";
        here.fail("objects nest deeper than " + std::to_string(max_object_depth) + " levels");
      }
      o = &clone(*t, parent);
      root = root ? root : o;
    } else {
      const std::string name = d.value("name", std::string("Object"));
      o = &scene_.create_object(name, parent);
      if (!root) root = o;
    }
    if (d.contains("name")) {
      here.field = "name";
      if (!d["name"].is_string()) here.fail("expected a string");
      o->set_name(d["name"].get<std::string>());
    }
    here.object = o->path();
    // Only the top object of a tree changes this; its descendants inherit the same root through
    // the context passed down.
    if (here.root != root) {
      here.root = root;
      here.root_name = root->name();
    }
    apply_transform(*o, d, here);
    if (d.contains("components")) {
      here.field = "components";
      const json& cs = d["components"];
      if (!cs.is_array()) here.fail("expected a list of components");
      // Entries override what the object already has from its template: the k-th entry of a type
      // the k-th component of that type; any further entry adds a component.
      const size_t from_template = o->components().size();
      // How many entries of each type have been seen. If the template gave the object components
      // A, B, A, then three entries of type A go to the first A, to the second A, and to a newly
      // added A.
      std::map<std::string, size_t> used;
      for (const json& c : cs) add_component(*o, c, here, from_template, used);
    }
    if (d.contains("children")) {
      here.field = "children";
      if (!d["children"].is_array()) here.fail("expected a list of objects");
      for (const json& ch : d["children"]) build(ch, o, root, here, depth + 1);
    }
    return *o;
  }

  // Loads everything pending in one call, since the budget equals the length of the whole list.
  void load_fields() { load_fields_step(pending_.size()); }

  size_t fields_pending() const { return pending_.size() - next_pending_; }

  // Loads the fields of up to `budget` pending components (a scene that loads in steps); true
  // when none is left.
  bool load_fields_step(size_t budget) {
    // One pending entry costs one unit however many fields it has. The position is kept in
    // next_pending_, so the next call goes on where this one stopped.
    for (; next_pending_ < pending_.size() && budget > 0; ++next_pending_, --budget) {
      PendingFields& p = pending_[next_pending_];
      if (p.field) {
        p.ctx.field = p.label;
        load_one(*p.component, *p.field, *p.data, p.ctx, p.label);
        continue;
      }
      const ClassInfo& info = p.component->class_info();
      // nlohmann::json keeps object keys sorted, so fields load in alphabetical order, not in the
      // order written in the file. A field's loader must not count on another field having been
      // loaded before it.
      for (auto it = p.data->begin(); it != p.data->end(); ++it) {
        if (it.key() == "type" || it.key() == "enabled") continue;
        p.ctx.field = info.name + "." + it.key();
        const FieldInfo* f = info.field(it.key());
        if (!f) p.ctx.fail("unknown field of " + info.name);
        if (!f->load) p.ctx.fail("this field is read-only");
        load_one(*p.component, *f, it.value(), p.ctx, p.ctx.field);
      }
      // Applied after the loop, so that the component already has its other values when it is
      // switched on or off.
      if (p.data->contains("enabled")) {
        p.ctx.field = info.name + ".enabled";
        bool e = true;
        FieldTraits<bool>::load(e, (*p.data)["enabled"], p.ctx);
        p.component->set_enabled(e);
      }
    }
    // False keeps the list for the next call. Once all is loaded the list is emptied and the
    // position reset together, so fields_pending gives 0 and the builder can take new objects.
    if (next_pending_ < pending_.size()) return false;
    pending_.clear();
    next_pending_ = 0;
    return true;
  }

  const LoadContext& base() const { return base_; }

  // [{"object": PATH, "component": CLASS, "field": NAME, "value": VALUE}, ...]: a scene that
  // builds on another changes a few of its fields (the restart variant of the run, for one).
  void apply_settings(const json& list, LoadContext c) {
    c.field = "set";
    if (!list.is_array()) c.fail("expected a list of {object, component, field, value}");
    for (const json& e : list) {
      c.field = "set";
      if (!e.is_object() || !e.contains("object") || !e.contains("component") || !e.contains("field") ||
          !e.contains("value") || !e["object"].is_string() || !e["component"].is_string() || !e["field"].is_string())
        c.fail("expected {\"object\": PATH, \"component\": CLASS, \"field\": NAME, \"value\": VALUE}, got " +
               brief_json(e));
      // Looked up in the whole scene, not just among this file's objects, which lets a scene
      // change what its base built. The value is loaded at once and not queued, so a later entry
      // for the same field wins.
      GameObject* o = scene_.find_path(e["object"].get<std::string>());
      if (!o) c.fail("no object at path '" + e["object"].get<std::string>() + "'");
      c.object = o->path();
      Component* comp = o->get_component(e["component"].get<std::string>());
      if (!comp) c.fail("the object has no " + e["component"].get<std::string>());
      const FieldInfo* f = comp->class_info().field(e["field"].get<std::string>());
      c.field = comp->class_info().name + "." + e["field"].get<std::string>();
      if (!f) c.fail("unknown field of " + comp->class_info().name);
      if (!f->load) c.fail("this field is read-only");
      f->load(*comp, e["value"], c);
    }
  }

  // A copy of the template's prototype under parent, in this builder's scene. The fields the
  // prototype could not resolve are loaded with the rest of this build, against this scene.
  GameObject& clone(const Template& t, GameObject* parent) {
    // Works in two rounds: copy_tree makes all objects and components and notes each pair in the
    // map, then the field values are copied. Field copies receive the map, so it has to be
    // complete before the first of them runs.
    const Prototype& p = prototype_of(scene_.engine(), t);
    CloneMap map;
    GameObject& root = copy_tree(*p.root, parent, map);
    for (const auto& [from, to] : map.components)
      for (const FieldInfo& f : from->class_info().fields)
        if (f.copy) f.copy(*to, *from, map);
    // These are queued before the component entries of the object that names the template, because
    // build calls clone first. A value given in such an entry is therefore loaded later and wins
    // over the template's.
    for (const Prototype::Deferred& d : p.deferred) {
      Component* c = map.component(d.component);
      // Starting from base_ keeps defer_unresolved: when a template is placed inside another
      // template, a field that still cannot be resolved is deferred again, to the outer prototype.
      // The file is the template's, since that is where the value is written.
      LoadContext ctx = base_;
      ctx.file = p.file;
      ctx.root = &root;
      ctx.root_name = p.root->name();
      ctx.object = c->object().path();
      pending_.push_back(PendingFields{c, d.value, ctx, d.field, d.label});
    }
    return root;
  }

 private:
  // One field; while a prototype is built, a path outside the template waits for each copy.
  void load_one(Component& c, const FieldInfo& f, const json& value, const LoadContext& ctx, const std::string& label) {
    try {
      f.load(c, value, ctx);
    } catch (const Unresolved&) {
      // building_ is used without a check, so Unresolved may reach this point only while a
      // prototype is being built. The value is kept as a pointer into the template's JSON, which
      // must live as long as the prototype.
      building_->deferred.push_back({&c, &f, &value, label});
    }
  }

  // Copies the objects, their own settings and the enabled state of their components, parents
  // before children. Component fields are left at what create gives them; clone fills them in
  // afterwards from the map.
  GameObject& copy_tree(const GameObject& from, GameObject* parent, CloneMap& map) {
    GameObject& o = scene_.create_object(from.name(), parent);
    o.set_tag(from.tag());
    o.set_layer(from.layer());
    o.set_local_position(from.local_position());
    o.set_local_rotation(from.local_rotation());
    o.set_local_scale(from.local_scale());
    o.set_active(from.active_self());
    o.set_persistent(from.persistent());
    map.objects.emplace_back(&from, &o);
    for (const auto& c : from.components()) {
      Component* copy = c->class_info().create(o);
      copy->set_enabled(c->enabled());
      map.components.emplace_back(c.get(), copy);
    }
    for (GameObject* ch : from.children()) copy_tree(*ch, &o, map);
    return o;
  }

  // Goes through the known keys in the order of object_keys, not that of the data. A key that is
  // absent is skipped, so a copy keeps the value from its template.
  void apply_transform(GameObject& o, const json& d, LoadContext& c) {
    for (const ObjectKey& k : object_keys())
      if (d.contains(k.name)) {
        c.field = k.name;
        k.load(o, d[k.name], c, file_rules);
      }
  }

  // Finds or creates the component an entry speaks of and queues the entry; no field is loaded
  // here. The entry is queued whole, with a copy of the context as it stands now.
  void add_component(GameObject& o, const json& c, LoadContext& ctx, size_t from_template,
                     std::map<std::string, size_t>& used) {
    ctx.field = "components";
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      ctx.fail("each component needs a \"type\" naming its class");
    const std::string type = c["type"].get<std::string>();
    ctx.field = type;
    Component* comp = nullptr;
    size_t seen = 0;
    // The count before the increment is the rank this entry asks for: 0 for the first entry of a
    // type. The search below stops at from_template, so components added by earlier entries are
    // not taken for the template's.
    const size_t wanted = used[type]++;
    for (size_t i = 0; i < from_template && !comp; ++i)
      if (o.components()[i]->class_info().name == type && seen++ == wanted) comp = o.components()[i].get();
    if (!comp) {
      const ClassInfo* info = scene_.engine().classes().find(type);
      if (!info) ctx.fail("unknown component type '" + type + "'");
      if (!info->create) ctx.fail("'" + type + "' cannot be created from data");
      comp = info->create(o);
    }
    pending_.push_back(PendingFields{comp, &c, ctx, nullptr, {}});
  }

  Scene& scene_;
  // Null unless a prototype is being built; it then receives the deferred fields.
  Prototype* building_;
  LoadContext base_;
  std::vector<PendingFields> pending_;
  size_t next_pending_ = 0;
};

// Levels below the object: 0 without children, 2 for an object with a child and a grandchild.
int tree_depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* ch : o.children()) d = std::max(d, tree_depth(*ch) + 1);
  return d;
}

}  // namespace

// Returns the template's prototype, building it on first use. Templates nested inside it get
// theirs on the way, through build. The reference stays valid as long as the template holds its
// prototype.
const Prototype& prototype_of(Engine& engine, const Template& t) {
  if (t.prototype) return *t.prototype;
  if (t.data->contains("parameters"))
    throw DataError{t.file, "", "parameters",
                    "the template has parameters: it is placed with their values (\"with\"), not copied alone"};
  // Built once, in a scene of its own that never goes live: no awake, no physics, no frames.
  auto p = std::make_shared<Prototype>();
  p->file = t.file;
  p->holder = std::make_unique<Scene>(engine, "prototype of " + t.name, Scene::Kind::prototypes);
  p->holder->begin_load();
  Builder b(*p->holder, t.file, p.get());
  p->root = &b.build(*t.data, nullptr, nullptr, b.base());
  b.load_fields();
  p->depth = tree_depth(*p->root);
  for (const ClassRegistry::TemplateRule& rule : engine.classes().template_rules()) rule(t, *p->root);
  // Stored last, after the fields and the template rules have gone through. If any of them throws,
  // nothing is kept and the next call starts again.
  t.prototype = p;
  return *p;
}

// One file of a scene being built: the scene itself or one of its bases.
struct SceneBuild::File {
  // Shared ownership keeps the JSON alive while the builder's pending fields point into it.
  std::shared_ptr<const json> data;
  std::unique_ptr<Builder> builder;
  LoadContext ctx;
};

SceneBuild::SceneBuild(Scene& scene, std::string name) : scene_(scene), next_file_(std::move(name)) {}
// Defined here because File is complete only in this source, and destroying the list of files
// needs the complete type.
SceneBuild::~SceneBuild() = default;

// A scene file and the bases below it: the base's objects come first, then the scene's own; then
// every file's fields, then the field settings ("set") in the same order, which may reach objects
// of the base.
void SceneBuild::read_file() {
  Content& content = scene_.engine().content();
  const std::string name = next_file_;
  // Cleared before reading, so that a name found in it at the end means that this file has a base
  // still to read.
  next_file_.clear();
  if (!content.has_scene(name)) {
    if (!files_.empty()) files_.front()->ctx.fail("no scene named '" + name + "'");
    throw DataError{content.path("scenes").string(), "", "", "no scene named '" + name + "'"};
  }
  const std::string rel = "scenes/" + name + ".json";
  auto f = std::make_unique<File>();
  f->data = content.json_file(rel);
  f->builder = std::make_unique<Builder>(scene_, content.path(rel).string());
  f->ctx = f->builder->base();
  const json& data = *f->data;
  LoadContext& c = f->ctx;
  if (!data.is_object()) c.fail("a scene file is a JSON object with \"objects\"");
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "objects" && it.key() != "gravity" && it.key() != "base" && it.key() != "set") {
      c.field = it.key();
      c.fail("unknown key (expected objects, gravity, base, set)");
    }
  c.field = "objects";
  if (data.contains("objects") && !data["objects"].is_array()) c.fail("expected a list of objects");
  // A scene with a base may leave out its own objects, for instance to change only some fields
  // through "set".
  if (!data.contains("objects") && !data.contains("base")) c.fail("expected a list of objects");
  chain_.push_back(name);
  if (data.contains("base")) {
    c.field = "base";
    std::string base;
    FieldTraits<std::string>::load(base, data["base"], c);
    // The chain already holds this scene's own name, so naming itself is caught as well as a
    // longer loop. The ninth file in a chain may not name a base, which allows a scene and eight
    // bases below it.
    if (std::find(chain_.begin(), chain_.end(), base) != chain_.end() || chain_.size() > 8)
      c.fail("the scene '" + base + "' is its own base, or bases nest too deep");
    if (!content.has_scene(base)) c.fail("no scene named '" + base + "'");
    next_file_ = base;
  }
  // Put in front, so the deepest base ends up first: if C builds on B and B on A, the order is A,
  // B, C. The later stages walk the list in this order, so the scene's own values come last.
  files_.insert(files_.begin(), std::move(f));
  // The stage stays at files, and the next round of step reads the base.
  if (!next_file_.empty()) return;
  // Every file read: the gravity of the scene itself wins over its bases'.
  for (const auto& file : files_)
    if (file->data->contains("gravity")) {
      LoadContext g = file->ctx;
      g.field = "gravity";
      Vec2 v;
      FieldTraits<Vec2>::load(v, (*file->data)["gravity"], g);
      detail::check_range(v, {-limits::gravity, limits::gravity}, g);
      scene_.physics().set_gravity(v);
    }
  // Counts top-level entries only, matching step, which builds one of them with all its children
  // per unit.
  for (const auto& file : files_)
    if (file->data->contains("objects")) objects_total_ += (*file->data)["objects"].size();
  stage_ = Stage::objects;
}

// Does up to budget units of work and returns true when the scene is complete. A unit is one file
// read, one top-level object with its whole subtree, one pending component or one file's "set"
// list, so units differ in cost. After an exception the build should be dropped, not continued.
bool SceneBuild::step(size_t budget) {
  // A budget of 0 counts as 1, so that every call on an unfinished build gets some work done.
  budget = std::max<size_t>(budget, 1);
  while (budget > 0 && stage_ != Stage::done) {
    switch (stage_) {
      case Stage::files:
        read_file();
        --budget;
        break;
      case Stage::objects: {
        File& f = *files_[file_];
        const json* list = f.data->contains("objects") ? &(*f.data)["objects"] : nullptr;
        if (!list || object_ >= list->size()) {
          object_ = 0;
          // Moving on to the next file costs no budget. Fields start only after the last file's
          // objects, so a base's fields can refer to objects of the scene above it.
          if (++file_ == files_.size()) {
            file_ = 0;
            for (const auto& each : files_) fields_total_ += each->builder->fields_pending();
            stage_ = Stage::fields;
          }
          break;
        }
        LoadContext c = f.ctx;
        c.field = "objects";
        f.builder->build((*list)[object_++], nullptr, nullptr, c);
        ++objects_done_;
        --budget;
        break;
      }
      case Stage::fields: {
        File& f = *files_[file_];
        const size_t before = f.builder->fields_pending();
        // Takes no more than the file has left, so the rest of the budget goes to the next file:
        // with 10 units and 4 fields pending, 6 remain. A file with nothing pending still costs
        // one unit.
        const size_t n = std::min(budget, std::max<size_t>(before, 1));
        const bool finished = f.builder->load_fields_step(n);
        // Adds what this call loaded: 10 pending and a budget of 4 leave 6, so 4 are added.
        fields_done_ += before - (finished ? 0 : f.builder->fields_pending());
        budget -= n;
        if (finished && ++file_ == files_.size()) {
          file_ = 0;
          stage_ = Stage::settings;
        }
        break;
      }
      case Stage::settings: {
        File& f = *files_[file_];
        if (f.data->contains("set")) f.builder->apply_settings((*f.data)["set"], f.ctx);
        --budget;
        if (++file_ == files_.size()) stage_ = Stage::done;
        break;
      }
      case Stage::done:
        break;
    }
  }
  return stage_ == Stage::done;
}

// The share done of the current stage alone, from 0 to 1; it starts again at each stage. A stage
// with nothing to do counts as complete, which also avoids dividing by zero.
float SceneBuild::stage_progress() const {
  auto part = [](size_t done, size_t total) {
    return total ? static_cast<float>(done) / static_cast<float>(total) : 1.f;
  };
  switch (stage_) {
    case Stage::files:
      return 0;
    case Stage::objects:
      return part(objects_done_, objects_total_);
    case Stage::fields:
      return part(fields_done_, fields_total_);
    case Stage::settings:
      return part(file_, files_.size());
    case Stage::done:
      return 1;
  }
  return 1;
}

void load_scene_file(Scene& scene, const std::string& name) {
  scene.begin_load();
  try {
    SceneBuild b(scene, name);
    while (!b.step(std::numeric_limits<size_t>::max())) {
    }
  } catch (...) {
    // Every begin_load is closed by either abort_load or end_load. The exception goes on to the
    // caller after the scene has left its loading state.
    scene.abort_load();
    throw;
  }
  scene.end_load();
}

// Fields are loaded before it returns, so the builder's pointers into data are no longer needed
// afterwards. It does not call begin_load or end_load.
GameObject& build_from_data(Scene& scene, const json& data, GameObject* parent, const std::string& file) {
  Builder b(scene, file);
  GameObject& root = b.build(data, parent, nullptr, b.base());
  b.load_fields();
  return root;
}

// The clone already carries the prototype's values; load_fields then handles just the deferred
// ones, which are resolved against the scene the copy now stands in.
GameObject& spawn_copy(Scene& scene, const Template& t, GameObject* parent) {
  Builder b(scene, t.file);
  GameObject& root = b.clone(t, parent);
  b.load_fields();
  return root;
}

}  // namespace eng
