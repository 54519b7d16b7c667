/*
 * Converts a parsed Tiled map into one JSON object whose children are the map's objects, in a flat
 * list. Reader takes the map's size and properties first, because the ground row fixes the height
 * that positions are measured from. It then walks the layers twice: once to check their shape and
 * collect ids and names, once to build the children, whose object properties may refer to objects
 * further on. Helpers report a problem by throwing MapError, which tiled_section_to_object turns
 * into a DataError carrying the file name.
 */
#include "engine/data/tiled_section.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/core/fields.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/limits.hpp"
#include "engine/data/content.hpp"

namespace eng {

using nlohmann::json;

namespace {

// A section is a few seconds of running; these bounds only turn away maps no editor session makes.
constexpr size_t max_objects = 10000;
// The map's own layer list is depth 0, so eight groups may nest and the ninth fails.
constexpr int max_group_depth = 8;
constexpr int max_tile_size = 4096;
constexpr float end_marker_width = 4;
constexpr const char* default_layer = "Trigger";  // the root's end marker and component trigger areas

// Names the place inside the map only; the file is added where this is caught.
struct MapError {
  std::string object, property, message;
};

// A missing key and a value that is not a string both read as empty, so callers test for empty
// instead of handling a type error.
std::string text_of(const json& j, const std::string& key) {
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}
std::string text(const json& j, const std::string& key) { return text_of(j, key); }

[[noreturn]] void fail(std::string object, std::string property, std::string message) {
  throw MapError{std::move(object), std::move(property), std::move(message)};
}

// The Tiled object as the editor shows it: "Spike (id 12)", by its name or else its class.
std::string describe(const json& o) {
  std::string s = text_of(o, "name");
  if (s.empty()) s = text_of(o, "class");
  if (s.empty()) s = text_of(o, "type");
  if (o.contains("id") && o["id"].is_number_integer())
    s += (s.empty() ? "id " : " (id ") + std::to_string(o["id"].get<long long>()) + (s.empty() ? "" : ")");
  return s.empty() ? "object" : s;
}

// An absent key gives 0 without a range check, so a caller's range has to include 0. Both bounds
// are themselves allowed.
double number(const json& j, const std::string& where, const std::string& key, double lo, double hi) {
  if (!j.contains(key)) return 0;
  const json& v = j[key];
  if (!v.is_number()) fail(where, key, "expected a number, got " + brief_json(v));
  const double d = v.get<double>();
  if (!std::isfinite(d) || d < lo || d > hi)
    fail(where, key, brief_json(v) + " is out of range (" + std::to_string(lo) + " … " + std::to_string(hi) + ")");
  return d;
}

bool flag(const json& j, const std::string& where, const std::string& key) {
  if (!j.contains(key)) return false;
  if (!j[key].is_boolean()) fail(where, key, "expected true or false, got " + brief_json(j[key]));
  return j[key].get<bool>();
}

// An absent key that is not required gives `lo`, the bottom of the range, rather than 0.
int integer(const json& j, const std::string& where, const std::string& key, int lo, int hi, bool required) {
  if (!j.contains(key)) {
    if (required) fail(where, key, "missing");
    return lo;
  }
  const json& v = j[key];
  if (!v.is_number_integer()) fail(where, key, "expected a whole number, got " + brief_json(v));
  const long long n = v.get<long long>();
  if (n < lo || n > hi)
    fail(where, key, std::to_string(n) + " is out of range (" + std::to_string(lo) + " … " + std::to_string(hi) + ")");
  return static_cast<int>(n);
}

// What a Tiled object becomes: object keys (layer, tag, active) and component field overrides,
// in the order the properties list them.
struct Overrides {
  json keys = json::object();
  std::vector<std::pair<std::string, json>> components;  // class → {field: value}
  // Finds the entry for this class or appends an empty one. The reference points into the vector,
  // so use it before the next call, which may move the entries.
  json& component(const std::string& type) {
    for (auto& [t, fields] : components)
      if (t == type) return fields;
    components.emplace_back(type, json::object());
    return components.back().second;
  }
};

// Reads one map once: the object count and the name tables are filled as it goes and are not
// reset. It keeps references to the map and the content, which must outlive it.
class Reader {
 public:
  Reader(const json& map, std::string name, Content& content) : map_(map), name_(std::move(name)), content_(content) {}

  json read() {
    if (!map_.is_object()) fail("map", "", "a Tiled map is a JSON object");
    if (text(map_, "orientation") != "orthogonal")
      fail("map", "orientation", "only orthogonal maps are read, got " + brief_json(map_.value("orientation", json())));
    if (flag(map_, "map", "infinite")) fail("map", "infinite", "infinite maps are not read: give the map a fixed size");
    tile_w_ = integer(map_, "map", "tilewidth", 1, max_tile_size, true);
    tile_h_ = integer(map_, "map", "tileheight", 1, max_tile_size, true);
    const int w = integer(map_, "map", "width", 1, static_cast<int>(limits::extent), true);
    const int h = integer(map_, "map", "height", 1, static_cast<int>(limits::extent), true);
    // Multiplied as doubles, so a large tile count times a large tile size cannot overflow an int
    // before the limit is checked.
    width_ = double(w) * tile_w_;
    height_ = double(h) * tile_h_;
    if (width_ > limits::extent || height_ > limits::extent)
      fail("map", "width",
           "the map is " + std::to_string(long(width_)) + " × " + std::to_string(long(height_)) +
               " units; a section is at most " + std::to_string(long(limits::extent)) + " across");

    // Ground height 0 at the top edge of this row; by default two rows above the bottom, the depth
    // of a ground strip.
    int ground_row = h >= 2 ? h - 2 : h;
    Overrides root;
    std::string end_layer = default_layer;
    // The callback sees each map property first and returns true for those it has dealt with. The
    // others go on to `root` as object keys or component fields.
    read_properties(map_, "map", root, [&](const std::string& pname, const json& value, const json& prop) {
      if (pname == "groundRow") {
        if (!value.is_number_integer()) fail("map", pname, "expected a whole number, got " + brief_json(value));
        const long long r = value.get<long long>();
        // Row h is allowed: it is the bottom edge of the last row, which puts the whole map at or
        // above height 0.
        if (r < 0 || r > h)
          fail("map", pname, std::to_string(r) + " is not a row of the map (0 … " + std::to_string(h) + ")");
        ground_row = static_cast<int>(r);
        return true;
      }
      // The way through, for people and for the tests that run every section; the game ignores it.
      if (pname == "route") return true;
      (void)prop;
      return false;
    });
    // With 20 rows of 16 units the default row is 18, so ground_y_ is 288: a point at Tiled y 288
    // lands at height 0, one at 256 at height 32.
    ground_y_ = double(ground_row) * tile_h_;
    // read_properties has already refused a layer that is not a string, so the conversion cannot
    // fail here.
    if (root.keys.contains("layer")) end_layer = root.keys["layer"].get<std::string>();

    if (!map_.contains("layers") || !map_["layers"].is_array()) fail("map", "layers", "expected a list of layers");
    // This must come before read_layers, which uses the "layers" and "objects" lists without
    // checking them and needs the ids to resolve object properties.
    index_layers(map_["layers"], 0);

    json children = json::array();
    read_layers(map_["layers"], 0, 0, children);

    json out = json::object();
    out["name"] = name_;
    out["layer"] = end_layer;
    for (auto it = root.keys.begin(); it != root.keys.end(); ++it) out[it.key()] = it.value();
    // The end marker: a thin trigger along the far edge, from the map's top to its bottom.
    json components = json::array();
    // In a map 640 wide and 320 high with ground_y_ 288, the centre is (640, 128) and the marker
    // runs from height 288 down to -32.
    components.push_back({{"type", "BoxCollider2D"},
                          {"size", {end_marker_width, height_}},
                          {"offset", {width_, ground_y_ - height_ / 2}},
                          {"is_trigger", true}});
    // Component properties of the map are added as entries of their own. They are not merged into
    // the marker, even when they name BoxCollider2D.
    for (auto& [type, fields] : root.components) {
      json c = fields;
      c["type"] = type;
      components.push_back(std::move(c));
    }
    out["components"] = std::move(components);
    out["children"] = std::move(children);
    return out;
  }

  // Holds the map's width only after read() has run; before that it is 0.
  double width() const { return width_; }

 private:
  // First pass: every object's id and name, so object properties can point forward.
  void index_layers(const json& layers, int depth) {
    // Checked here only: read_layers recurses over the same groups afterwards and relies on this
    // bound.
    if (depth > max_group_depth) fail("map", "layers", "groups nest deeper than " + std::to_string(max_group_depth));
    for (const json& l : layers) {
      if (!l.is_object()) fail("map", "layers", "each layer is a JSON object");
      const std::string type = text(l, "type");
      if (type == "group") {
        if (!l.contains("layers") || !l["layers"].is_array())
          fail("layer " + text(l, "name"), "layers", "a group lists its layers");
        index_layers(l["layers"], depth + 1);
      } else if (type == "objectgroup") {
        if (!l.contains("objects") || !l["objects"].is_array())
          fail("layer " + text(l, "name"), "objects", "expected a list of objects");
        for (const json& o : l["objects"]) {
          // The count runs over all layers and groups together, so the limit holds for the whole
          // map and is reached before any object is built.
          if (++object_count_ > max_objects)
            fail("map", "layers", "more than " + std::to_string(max_objects) + " objects");
          if (!o.is_object()) fail("layer " + text(l, "name"), "objects", "each object is a JSON object");
          if (o.contains("id") && o["id"].is_number_integer()) {
            const long long id = o["id"].get<long long>();
            const std::string n = object_name(o);
            // Names are counted as well as stored, so that convert() can refuse a reference to a
            // name that several objects share.
            ids_[id] = n;
            ++name_uses_[n];
          }
        }
      }
    }
  }

  // The name the object gets in the game: its name in Tiled, else its class.
  static std::string object_name(const json& o) {
    // The last fallback only serves the index: read_object refuses an object without a class.
    std::string n = text(o, "name");
    if (n.empty()) n = class_of(o);
    return n.empty() ? "Object" : n;
  }

  // Tiled 1.8 writes "type", later versions "class".
  static std::string class_of(const json& o) {
    std::string c = text(o, "class");
    return c.empty() ? text(o, "type") : c;
  }

  // Offsets add up on the way down: a group at 32 holding a layer at 8 moves its objects by 40.
  // Groups add no level to the result, since every object goes into the same `out`.
  void read_layers(const json& layers, double ox, double oy, json& out) {
    for (const json& l : layers) {
      const std::string type = text(l, "type");
      const std::string where = "layer " + text(l, "name");
      const double lx = ox + number(l, where, "offsetx", -limits::world, limits::world);
      const double ly = oy + number(l, where, "offsety", -limits::world, limits::world);
      if (type == "group") {
        read_layers(l["layers"], lx, ly, out);
      } else if (type == "objectgroup") {
        for (const json& o : l["objects"]) read_object(o, lx, ly, out);
      } else if (type == "tilelayer") {
        // Drawn tiles would be lost: the game reads objects only.
        if (l.contains("data") && l["data"].is_array())
          for (const json& t : l["data"])
            if (!t.is_number_integer() || t.get<long long>() != 0)
              fail(where, "data", "tile layers are not read: draw ground as rectangles of class \"Ground\"");
        // Tile data stored as a string is not decoded to see whether it is empty, so such a layer
        // is refused even if nothing is drawn on it.
        if (l.contains("data") && l["data"].is_string())
          fail(where, "data", "tile layers are not read: draw ground as rectangles of class \"Ground\"");
      } else if (type == "imagelayer") {
        // An image layer with no image set has nothing to lose and is passed over.
        if (!text(l, "image").empty()) fail(where, "image", "image layers are not read");
      } else {
        fail(where, "type", "unknown layer type " + brief_json(l.value("type", json())));
      }
    }
  }

  void read_object(const json& o, double ox, double oy, json& out) {
    const std::string where = describe(o);
    const std::string cls = class_of(o);
    if (cls.empty())
      fail(where, "class", "the object has no class (Tiled 1.8 calls it type): name a template or a component");
    for (const char* shape : {"polygon", "polyline", "text"})
      if (o.contains(shape))
        fail(where, shape, std::string(shape) + " objects are not read: draw a point or a rectangle");
    const bool point = flag(o, where, "point");
    const bool tile = o.contains("gid");
    const double x = ox + number(o, where, "x", -limits::world, limits::world);
    const double y = oy + number(o, where, "y", -limits::world, limits::world);
    const double w = point ? 0 : number(o, where, "width", 0, limits::extent);
    const double h = point ? 0 : number(o, where, "height", 0, limits::extent);
    const double rot = number(o, where, "rotation", -limits::rotation, limits::rotation);
    // Both sides must be above zero; a rectangle with no width or no height is placed like a
    // point.
    const bool sized = !point && w > 0 && h > 0;

    // The centre, in Tiled's frame (y down): rectangles hang from their top-left corner, tile
    // objects stand on their bottom-left corner, and both turn about that corner, clockwise.
    double dx = w / 2, dy = tile ? -h / 2 : h / 2;
    const double a = rot * std::numbers::pi / 180;
    // With y pointing down, this rotation turns clockwise for a positive angle. A 40 × 20
    // rectangle at (100, 200) turned by 90 has dx = 20 and dy = 10, so its centre is (90, 220).
    const double cx = x + dx * std::cos(a) - dy * std::sin(a);
    const double cy = y + dx * std::sin(a) + dy * std::cos(a);

    Overrides ov;
    read_properties(o, where, ov, [](const std::string&, const json&, const json&) { return false; });

    const bool is_template = template_exists(cls);
    json e = json::object();
    if (is_template) e["template"] = cls;
    e["name"] = object_name(o);
    for (auto it = ov.keys.begin(); it != ov.keys.end(); ++it) e[it.key()] = it.value();
    // Tiled's angle is clockwise with y down; the section has y up, so the sign flips: 30 becomes
    // -30.
    if (rot != 0) e["rotation"] = -rot;
    json components = json::array();
    if (is_template) {
      // A rectangle gives its size to every component of the template's root that has one.
      if (sized)
        for (const std::string& type : template_components(cls, where)) {
          json c = {{"type", type.substr(1)}};
          // The first character is the mark set by template_components and the rest is the class.
          // Components without a size are listed with their type alone.
          if (type[0] == '+') c["size"] = {w, h};
          components.push_back(std::move(c));
        }
    } else {
      // A component class on its own: a trigger area of the rectangle's size, or a bare object at a point.
      if (!e.contains("layer")) e["layer"] = default_layer;
      if (sized) components.push_back({{"type", "BoxCollider2D"}, {"size", {w, h}}, {"is_trigger", true}});
      // Called for its side effect: it makes an entry for the class even when no property sets one
      // of its fields, so the component is still added.
      ov.component(cls);
    }
    // Properties are merged last and so win over the rectangle: "BoxCollider2D.size" replaces the
    // size taken from the drawing.
    for (auto& [type, fields] : ov.components) merge(components, type, fields);
    if (!components.empty()) e["components"] = std::move(components);

    // Heights are measured upward from the ground row, so the Tiled y is subtracted from it.
    e["position"] = {cx, ground_y_ - cy};
    out.push_back(std::move(e));
  }

  // Adds fields to the first entry of that component type, or a new entry.
  static void merge(json& components, const std::string& type, const json& fields) {
    // Only the first entry of a type is changed; when a template has two of the same class, the
    // second keeps what it has.
    for (json& c : components)
      if (c["type"] == type) {
        for (auto it = fields.begin(); it != fields.end(); ++it) c[it.key()] = it.value();
        return;
      }
    json c = fields;
    c["type"] = type;
    components.push_back(std::move(c));
  }

  bool template_exists(const std::string& name) const {
    // A class with a slash, a backslash or ".." is no template name, so read_object goes on to
    // treat it as a component class.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
      return false;
    for (const char* form : {"templates/%.json", "sections/%.tmj", "sections/%.json"}) {
      std::string rel = form;
      // The percent sign marks where the name goes: "Spike" gives "templates/Spike.json" first,
      // then the two section forms.
      rel.replace(rel.find('%'), 1, name);
      if (std::filesystem::exists(content_.path(rel))) return true;
    }
    return false;
  }

  // The template root's component types in order, "+Type" for those with a size, "-Type" otherwise.
  std::vector<std::string> template_components(const std::string& name, const std::string& where) const {
    const std::string rel = "templates/" + name + ".json";
    // A class found only under sections/ has no template file here. The empty result means that
    // the rectangle's size is not passed on, and only its centre counts.
    if (!std::filesystem::exists(content_.path(rel))) return {};
    const json& t = *content_.json_file(rel);
    std::vector<std::string> out;
    if (t.is_object() && t.contains("components") && t["components"].is_array())
      for (const json& c : t["components"])
        if (c.is_object() && c.contains("type") && c["type"].is_string())
          out.push_back((c.contains("size") ? "+" : "-") + c["type"].get<std::string>());
    // Without this check the size drawn in the editor would be dropped silently.
    if (std::none_of(out.begin(), out.end(), [](const std::string& s) { return s[0] == '+'; }))
      fail(where, "width", "the template '" + name + "' has no size to take from a rectangle: place it as a point");
    return out;
  }

  // Custom properties: "Component.field" overrides; "layer", "tag", "active" and "scale" set the
  // object's own keys; `extra` takes the names a caller reads itself.
  template <class Extra>
  void read_properties(const json& o, const std::string& where, Overrides& ov, Extra extra) {
    if (!o.contains("properties")) return;
    const json& props = o["properties"];
    if (!props.is_array()) fail(where, "properties", "expected a list of properties");
    for (const json& p : props) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string())
        fail(where, "properties", "each property has a name");
      const std::string pname = p["name"].get<std::string>();
      if (!p.contains("value")) fail(where, pname, "the property has no value");
      // Converted before the callback runs, so `extra` and the checks below work on the final
      // value, such as a list parsed from a string.
      const json value = convert(p, where, pname);
      if (extra(pname, value, p)) continue;
      if (pname == "layer" || pname == "tag") {
        if (!value.is_string()) fail(where, pname, "expected a string, got " + brief_json(value));
        ov.keys[pname] = value;
        continue;
      }
      if (pname == "scale") {
        if (!value.is_array() && !value.is_number())
          fail(where, pname, "expected a scale \"[x, y]\" or a number, got " + brief_json(value));
        // A single number scales both axes: 2 becomes [2, 2].
        ov.keys[pname] = value.is_number() ? json::array({value, value}) : value;
        continue;
      }
      if (pname == "active") {
        if (!value.is_boolean()) fail(where, pname, "expected a bool, got " + brief_json(value));
        ov.keys[pname] = value;
        continue;
      }
      const size_t dot = pname.find('.');
      // Refuses a name with no dot, or with nothing before or after it. The split is at the first
      // dot, so any later one belongs to the field name.
      if (dot == std::string::npos || dot == 0 || dot + 1 == pname.size())
        fail(where, pname,
             "a property names a component's field (\"Component.field\"), or is layer, tag, active or scale");
      const std::string type = pname.substr(0, dot), field = pname.substr(dot + 1);
      // merge() copies fields over an existing entry, so a field called "type" would change that
      // component's class.
      if (field == "type") fail(where, pname, "a component's type is its class, not a field");
      ov.component(type)[field] = value;
    }
  }

  // A property's value as the field tables read it.
  json convert(const json& p, const std::string& where, const std::string& pname) const {
    // A property that states no type is read as a string.
    const std::string type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "string";
    const json& v = p["value"];
    auto expect = [&](bool ok, const char* what) {
      if (!ok) fail(where, pname, std::string("expected ") + what + ", got " + brief_json(v));
    };
    if (type == "string" || type == "file") {
      expect(v.is_string(), "a string");
      const std::string s = v.get<std::string>();
      // A list or an object (a size, a position, layer names) is written as JSON text.
      if (type == "string" && !s.empty() && (s[0] == '[' || s[0] == '{')) {
        try {
          return parse_json(s, 8);
        } catch (const JsonTextError& e) {
          fail(where, pname, std::string("not valid JSON: ") + e.what());
        }
      }
      return v;
    }
    if (type == "int") {
      expect(v.is_number_integer(), "a whole number");
      return v;
    }
    if (type == "float") {
      expect(v.is_number(), "a number");
      return v;
    }
    if (type == "bool") {
      expect(v.is_boolean(), "true or false");
      return v;
    }
    if (type == "color") {
      // Tiled writes "#aarrggbb"; the field tables read "#rrggbbaa".
      expect(v.is_string(), "a colour");
      const std::string s = v.get<std::string>();
      if (s.empty()) return json(nullptr);
      // The alpha pair moves from the front to the end: "#80ff0000" becomes "#ff000080". Any other
      // form, such as "#ff0000", passes unchanged.
      if (s.size() == 9 && s[0] == '#') return json("#" + s.substr(3) + s.substr(1, 2));
      return v;
    }
    if (type == "object") {
      // An object of this map, by id: its path inside the section.
      expect(v.is_number_integer(), "an object id");
      const long long id = v.get<long long>();
      // Id 0 is an object property left unset in Tiled, and it becomes a null reference.
      if (id == 0) return json(nullptr);
      auto it = ids_.find(id);
      if (it == ids_.end()) fail(where, pname, "no object " + std::to_string(id) + " in this map");
      // A path finds its object by name, so a shared name would be ambiguous. The at() cannot
      // miss, because index_layers counts a name whenever it stores an id.
      if (name_uses_.at(it->second) > 1)
        fail(where, pname,
             "object " + std::to_string(id) + " shares its name '" + it->second +
                 "' with another object: give it a name of its own");
      // One level is enough, since all objects are direct children of the root: object "Door" in
      // section "Cave" is "Cave/Door".
      return json(name_ + "/" + it->second);
    }
    if (type == "class") return v;
    fail(where, pname, "unknown property type '" + type + "'");
  }

  const json& map_;
  std::string name_;
  Content& content_;
  int tile_w_ = 0, tile_h_ = 0;
  double width_ = 0, height_ = 0, ground_y_ = 0;
  size_t object_count_ = 0;
  std::map<long long, std::string> ids_;
  std::map<std::string, int> name_uses_;
};

}  // namespace

json tiled_section_to_object(const json& map, const std::string& name, const std::string& file, Content& content,
                             double* length) {
  try {
    Reader reader(map, name, content);
    json out = reader.read();
    // Set only once the whole map has been read; on an error the caller's value stays as it was.
    if (length) *length = reader.width();
    return out;
  } catch (const MapError& e) {
    throw DataError{file, e.object, e.property, e.message};
  }
}

}  // namespace eng
