/*
 * Turns JSON values into C++ field values and back, with a load and dump pair per type, and finds
 * the scene objects that paths in the data refer to. A load tests the kind and range of its value,
 * and a mismatch goes through LoadContext::fail, which throws a DataError built from the file,
 * object and field held in the context, so those must be current before a load. Object references
 * go through require, which relies on resolve. CloneMap is the lookup from a prototype's parts to
 * their copies.
 */
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/layer_names.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"

namespace eng {

using nlohmann::json;

// Empty parts are left out, so the text grows with what is known: "a.json: object 'Door': field
// 'speed': expected a number, got string", or just "data: ..." when even the file is unknown.
std::string DataError::what() const {
  std::string s = file.empty() ? std::string("data") : file;
  if (!object.empty()) s += ": object '" + object + "'";
  if (!field.empty()) s += ": field '" + field + "'";
  return s + ": " + message;
}

// The template root is searched before the scene. With root_name "Crate", the path "Crate/Lid"
// looks for the child "Lid" under root; the slash in the prefix keeps "Crate2/Lid" from matching.
// A path not found under the root still gets a try in the scene.
GameObject* LoadContext::resolve(std::string_view path) const {
  if (root) {
    if (path == root_name) return root;
    const std::string prefix = root_name + "/";
    if (path.substr(0, prefix.size()) == prefix)
      if (GameObject* o = root->find_child(path.substr(prefix.size()))) return o;
  }
  return scene ? scene->find_path(path) : nullptr;
}

void LoadContext::fail(const std::string& message) const { throw DataError{file, object, field, message}; }

GameObject* LoadContext::require(std::string_view path, const std::string& what) const {
  if (GameObject* o = resolve(path)) return o;
  // Must come before fail: while a prototype is built, a missing object is not yet an error.
  if (defer_unresolved) throw Unresolved{};
  fail(what + "no object at path '" + std::string(path) + "'");
}

// A linear search. Null means the object is not part of the prototype, so the caller must decide
// what a reference to the outside becomes.
GameObject* CloneMap::object(const GameObject* o) const {
  for (const auto& [from, to] : objects)
    if (from == o) return to;
  return nullptr;
}

Component* CloneMap::component(const Component* c) const {
  for (const auto& [from, to] : components)
    if (from == c) return to;
  return nullptr;
}

namespace {
std::string kind(const json& j) { return j.type_name(); }
}  // namespace

void FieldTraits<bool>::load(bool& v, const json& j, const LoadContext& c) {
  // No conversion is made: 0, 1 and the string "true" are all refused.
  if (!j.is_boolean()) c.fail("expected true or false, got " + kind(j));
  v = j.get<bool>();
}
void FieldTraits<bool>::dump(const bool& v, json& out) { out = v; }

// A whole number of the int range. The value is checked as a double before any cast: a cast of an
// out-of-range double is undefined.
void FieldTraits<int>::load(int& v, const json& j, const LoadContext& c) {
  // Both int limits are exact as doubles, so one pair of constants serves all three branches
  // below.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(hi)) c.fail("whole number out of range: " + j.dump());
    v = static_cast<int>(j.get<uint64_t>());
  } else if (j.is_number_integer()) {
    const int64_t n = j.get<int64_t>();
    // The comparison is made in 64 bits, before the narrowing cast.
    if (n < static_cast<int64_t>(lo) || n > static_cast<int64_t>(hi)) c.fail("whole number out of range: " + j.dump());
    v = static_cast<int>(n);
  } else if (j.is_number_float()) {
    const double d = j.get<double>();
    // A float without a fraction is accepted: 3.0 loads as 3, while 3.5 is refused. The finite
    // test comes first because infinity equals its own trunc.
    if (!std::isfinite(d) || d != std::trunc(d)) c.fail("expected a whole number, got " + j.dump());
    if (d < lo || d > hi) c.fail("whole number out of range: " + j.dump());
    v = static_cast<int>(d);
  } else {
    c.fail("expected a whole number, got " + kind(j));
  }
}
void FieldTraits<int>::dump(const int& v, json& out) { out = v; }

namespace {
// Every number field: finite and within the sane bound, checked as a double before it narrows.
double number(const json& j, const LoadContext& c, const char* what = "a number") {
  if (!j.is_number()) c.fail(std::string("expected ") + what + ", got " + kind(j));
  const double d = j.get<double>();
  if (!std::isfinite(d)) c.fail("expected a finite number, got one too large to hold");
  // The bound applies to the size of the number, so negative values are held to the same limit.
  if (std::fabs(d) > limits::value) c.fail("number out of range (at most ±1e9): " + j.dump());
  return d;
}
}  // namespace

void detail::check_range(double v, const Range& r, const LoadContext& c) {
  // NaN needs its own test because it compares false with both bounds. The bounds themselves are
  // allowed values.
  if (std::isnan(v) || v < r.min || v > r.max) {
    json lo = r.min, hi = r.max, got = v;
    c.fail("number out of range (" + lo.dump() + " to " + hi.dump() + "): " + got.dump());
  }
}

void FieldTraits<float>::load(float& v, const json& j, const LoadContext& c) { v = static_cast<float>(number(j, c)); }
// The float is widened to a double in the JSON, so 0.1f is written as 0.10000000149011612.
void FieldTraits<float>::dump(const float& v, json& out) { out = v; }

void FieldTraits<double>::load(double& v, const json& j, const LoadContext& c) { v = number(j, c); }
void FieldTraits<double>::dump(const double& v, json& out) { out = v; }

void FieldTraits<std::string>::load(std::string& v, const json& j, const LoadContext& c) {
  if (!j.is_string()) c.fail("expected a string, got " + kind(j));
  v = j.get<std::string>();
}
void FieldTraits<std::string>::dump(const std::string& v, json& out) { out = v; }

void FieldTraits<std::vector<std::string>>::load(std::vector<std::string>& v, const json& j, const LoadContext& c) {
  if (!j.is_array()) c.fail("expected a list of strings, got " + kind(j));
  // The data replaces any default entries instead of adding to them. An empty list is valid and
  // leaves v empty.
  v.clear();
  for (const json& s : j) {
    if (!s.is_string()) c.fail("expected a list of strings, found " + kind(s));
    v.push_back(s.get<std::string>());
  }
}
void FieldTraits<std::vector<std::string>>::dump(const std::vector<std::string>& v, json& out) { out = v; }

void FieldTraits<Vec2>::load(Vec2& v, const json& j, const LoadContext& c) {
  // The size is tested before j[0] and j[1] are read, since indexing a const json array past its
  // end is undefined.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    c.fail("expected [x, y], got " + brief_json(j));
  v = {static_cast<float>(number(j[0], c)), static_cast<float>(number(j[1], c))};
}
void FieldTraits<Vec2>::dump(const Vec2& v, json& out) { out = json::array({v.x, v.y}); }

void FieldTraits<Color>::load(Color& v, const json& j, const LoadContext& c) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    const std::string s = j.get<std::string>();
    // Called only after the test below has passed, so stoi sees just hex digits. "#ff8000" gives
    // 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1.
    auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.f; };
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
      return;
    }
    c.fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + brief_json(j));
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.fail("expected a colour [r, g, b, a], got " + brief_json(j));
  // Alpha starts at 1, so a list of three numbers gives an opaque colour. List entries are not
  // limited to 0..1 here, only by number().
  float e[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) c.fail("expected a colour [r, g, b, a], got " + brief_json(j));
    e[i] = static_cast<float>(number(j[i], c));
  }
  v = {e[0], e[1], e[2], e[3]};
}
void FieldTraits<Color>::dump(const Color& v, json& out) { out = json::array({v.r, v.g, v.b, v.a}); }

void FieldTraits<LayerMask>::load(LayerMask& v, const json& j, const LoadContext& c) {
  if (!j.is_array()) c.fail("expected a list of layer names, got " + kind(j));
  v.bits = 0;
  for (const json& n : j) {
    // An entry that is not a string becomes -1 and so shares the error for an unknown name. Layers
    // 0 and 3 together give bits 1 | 8 = 9; an empty list gives 0.
    const int l = n.is_string() ? c.engine->layer_names().layer(n.get<std::string>()) : -1;
    if (l < 0) c.fail("unknown layer " + brief_json(n));
    v.bits |= 1u << l;
  }
}
void FieldTraits<LayerMask>::dump(const LayerMask& v, json& out) {
  // Bits only: the dump has no engine at hand. Tools map bits through the settings file.
  out = v.bits;
}

void FieldTraits<const Template*>::load(const Template*& v, const json& j, const LoadContext& c) {
  // Null is a valid value meaning no template, and dump writes it back for a null pointer.
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  if (!j.is_string()) c.fail("expected a template name, got " + kind(j));
  v = c.engine->templates().find_template(j.get<std::string>(), c);
}
void FieldTraits<const Template*>::dump(const Template* const& v, json& out) {
  out = v ? json(v->name) : json(nullptr);
}

namespace detail {

GameObject* load_object_path(const json& j, const LoadContext& c) {
  if (j.is_null()) return nullptr;
  if (!j.is_string()) c.fail("expected an object path or null, got " + kind(j));
  // Null has already been handled, so a path that is given must lead to an object: require throws
  // rather than returning null.
  return c.require(j.get<std::string>(), "");
}

void dump_object_path(const GameObject* o, json& out) { out = o ? json(o->path()) : json(nullptr); }

// Reads "path" or "path#n", where n picks among several components on one object and is 1 when
// left out. "Door#2" gives the object "Door" and nth 2.
GameObject* load_component_path(const json& j, const LoadContext& c, int& nth) {
  nth = 1;
  if (!j.is_string()) return load_object_path(j, c);
  const std::string s = j.get<std::string>();
  const size_t hash = s.rfind('#');
  // If what follows the last '#' is missing or not all digits, the '#' is taken as part of an
  // object name and the whole string is used as the path.
  if (hash == std::string::npos || hash + 1 == s.size() ||
      s.find_first_not_of("0123456789", hash + 1) != std::string::npos)
    return load_object_path(j, c);
  const std::string digits = s.substr(hash + 1);
  // The length is tested before stoi, so a long run of digits cannot overflow it. "#0" and "#1000"
  // are both refused.
  if (digits.size() > 3 || std::stoi(digits) < 1) c.fail("bad component number in '" + s + "' (expected #1 to #999)");
  nth = std::stoi(digits);
  return load_object_path(json(s.substr(0, hash)), c);
}

void dump_component_path(const GameObject* o, int nth, json& out) {
  if (!o) {
    out = nullptr;
    return;
  }
  // The first component gets no suffix, matching the default of 1 in load_component_path.
  out = nth > 1 ? o->path() + "#" + std::to_string(nth) : o->path();
}
void dump_list(json& out) { out = json::array(); }
// The returned slot is for the caller to fill at once: the next push_back may move the list's
// storage and leave the reference dangling.
json& push_back_null(json& list) {
  list.push_back(nullptr);
  return list.back();
}
void check_list(const json& j, const LoadContext& c) {
  if (!j.is_array()) c.fail("expected a list, got " + kind(j));
}
size_t list_size(const json& j) { return j.size(); }
// The index is not checked here. Call check_list first and keep i below list_size.
const json& list_at(const json& j, size_t i) { return j[i]; }

// Names must match exactly, including case, and the value is the position in names: with {"Idle",
// "Run"}, "Run" gives 1. Numbers are refused, and the error lists the accepted names.
void load_enum(int& v, const json& j, const LoadContext& c, const std::vector<std::string>& names) {
  if (j.is_string())
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == j.get<std::string>()) {
        v = static_cast<int>(i);
        return;
      }
  std::string all;
  for (const auto& n : names) all += (all.empty() ? "" : ", ") + n;
  c.fail("expected one of " + all + ", got " + brief_json(j));
}
void dump_enum(int v, json& out, const std::vector<std::string>& names) {
  // A value with no name is dumped as its number, so the dump still shows it.
  out = v >= 0 && v < static_cast<int>(names.size()) ? json(names[v]) : json(v);
}

}  // namespace detail
}  // namespace eng
