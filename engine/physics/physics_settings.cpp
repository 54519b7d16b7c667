/*
 * Turns a JSON settings file into layer names, collision masks, sorting layers and tags, and
 * answers look-ups by name or index. Loading runs in stages, and later ones lean on earlier ones:
 * the ignore pairs are resolved against the layer names just stored. A failed check throws through
 * one helper, so the move into the live object comes only after the last check. Collision rules
 * are one 32-bit mask per layer, kept symmetric by set_collides.
 */
#include "engine/physics/physics_settings.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json_text.hpp"

namespace eng {

using nlohmann::json;

namespace {
// Returned by reference for a sorting index out of range, so it has to outlive the call.
const std::string no_name;

// Never returns: the code after each check relies on that and uses the value without testing it
// again.
[[noreturn]] void fail(const std::string& file, const std::string& field, const std::string& message) {
  throw DataError{file, "", field, message};
}
}  // namespace

PhysicsSettings::PhysicsSettings() : sorting_{"Default"} {
  names_[0] = "Default";
  masks_.fill(~0u);
}

void PhysicsSettings::load(const std::filesystem::path& file) {
  const std::string where = file.string();
  std::string text, error;
  if (!read_text_file(file, text, error)) fail(where, "", error);
  json d;
  try {
    d = parse_json(text);
  } catch (const JsonTextError& e) {
    fail(where, "", e.what());
  }
  if (!d.is_object()) fail(where, "", "expected an object with \"layers\", \"ignore\" and \"sorting_layers\"");
  // A misspelt key is an error; otherwise an "ignor" list would be dropped silently and its pairs
  // would go on colliding.
  for (auto it = d.begin(); it != d.end(); ++it)
    if (it.key() != "layers" && it.key() != "ignore" && it.key() != "sorting_layers" && it.key() != "tags")
      fail(where, it.key(), "unknown key (expected layers, ignore, sorting_layers, tags)");

  // Build into a copy so a bad file leaves the current settings untouched.
  PhysicsSettings s;
  // The constructor already named layer 0 "Default"; left there, the file's own "Default" would be
  // refused below as listed twice.
  s.names_[0].clear();
  if (!d.contains("layers") || !d["layers"].is_array() || d["layers"].empty())
    fail(where, "layers", "expected a list of layer names, \"Default\" first");
  const json& layers = d["layers"];
  // Must come before the loop, which writes names_[i] without a bounds check.
  if (layers.size() > layer_count) fail(where, "layers", "at most 32 layers, got " + std::to_string(layers.size()));
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i].is_string() || layers[i].get<std::string>().empty())
      fail(where, "layers", "layer " + std::to_string(i) + " is not a name: " + brief_json(layers[i]));
    const std::string n = layers[i].get<std::string>();
    if (s.layer(n) >= 0) fail(where, "layers", "layer \"" + n + "\" is listed twice");
    s.names_[i] = n;
  }
  if (s.names_[0] != "Default") fail(where, "layers", "layer 0 must be \"Default\", got \"" + s.names_[0] + "\"");

  if (d.contains("ignore")) {
    const json& ig = d["ignore"];
    if (!ig.is_array()) fail(where, "ignore", "expected a list of [layer, layer] pairs");
    for (const json& p : ig) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
        fail(where, "ignore", "expected a pair of layer names, got " + brief_json(p));
      const int a = s.layer(p[0].get<std::string>()), b = s.layer(p[1].get<std::string>());
      if (a < 0) fail(where, "ignore", "unknown layer " + brief_json(p[0]));
      if (b < 0) fail(where, "ignore", "unknown layer " + brief_json(p[1]));
      // Naming one layer twice stops it colliding with itself; repeating a pair changes nothing.
      s.set_collides(a, b, false);
    }
  }

  if (d.contains("sorting_layers")) {
    const json& so = d["sorting_layers"];
    if (!so.is_array() || so.empty()) fail(where, "sorting_layers", "expected a list of sorting layer names");
    // Drops the constructor's "Default", which would otherwise take index 0 and clash with a
    // "Default" in the file.
    s.sorting_.clear();
    for (const json& n : so) {
      if (!n.is_string() || n.get<std::string>().empty())
        fail(where, "sorting_layers", "expected a sorting layer name, got " + brief_json(n));
      if (s.sorting_layer(n.get<std::string>()) >= 0)
        fail(where, "sorting_layers", "sorting layer " + brief_json(n) + " is listed twice");
      s.sorting_.push_back(n.get<std::string>());
    }
  }
  if (d.contains("tags")) {
    const json& tags = d["tags"];
    // An empty list is refused because an empty tags_ means that no tags were declared, which
    // has_tag answers with true.
    if (!tags.is_array() || tags.empty()) fail(where, "tags", "expected a list of tag names");
    for (const json& n : tags) {
      if (!n.is_string() || n.get<std::string>().empty())
        fail(where, "tags", "expected a tag name, got " + brief_json(n));
      if (std::find(s.tags_.begin(), s.tags_.end(), n.get<std::string>()) != s.tags_.end())
        fail(where, "tags", "tag " + brief_json(n) + " is listed twice");
      s.tags_.push_back(n.get<std::string>());
    }
  }
  *this = std::move(s);
}

bool PhysicsSettings::has_tag(std::string_view tag) const {
  if (tags_.empty()) return true;
  for (const std::string& t : tags_)
    if (t == tag) return true;
  return false;
}

// Both masks change together, so collides(a, b) equals collides(b, a). Ignoring layers 2 and 5
// clears bit 5 in masks_[2] and bit 2 in masks_[5]. An index out of range is ignored.
void PhysicsSettings::set_collides(int a, int b, bool c) {
  if (!valid(a) || !valid(b)) return;
  if (c) {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  } else {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  }
}

LayerMask PhysicsSettings::mask_of(std::initializer_list<std::string_view> names) const {
  LayerMask m;
  for (std::string_view n : names) {
    const int l = layer(n);
    if (l < 0) throw std::logic_error("mask_of: unknown layer '" + std::string(n) + "'");
    m.bits |= 1u << l;
  }
  return m;
}

int PhysicsSettings::sorting_layer(std::string_view name) const {
  for (size_t i = 0; i < sorting_.size(); ++i)
    if (sorting_[i] == name) return static_cast<int>(i);
  return -1;
}

// The reference into sorting_ lasts only until the next successful load replaces the list.
const std::string& PhysicsSettings::sorting_layer_name(int i) const {
  return i >= 0 && i < static_cast<int>(sorting_.size()) ? sorting_[i] : no_name;
}

}  // namespace eng
