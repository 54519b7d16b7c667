/*
 * Turns the JSON value of one object key into a call on a GameObject. A caller finds a key in the
 * table, by name or by walking it in order, and calls its load, which reads the value through
 * FieldTraits, checks it where the key has limits and only then sets it. Nothing is kept between
 * calls, and a bad value fails through the LoadContext.
 */
#include "engine/data/object_keys.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/limits.hpp"
#include "engine/physics/physics_settings.hpp"

namespace eng {

namespace {

using nlohmann::json;

template <class T>
T read(const json& value, const LoadContext& c) {
  T v{};
  FieldTraits<T>::load(v, value, c);
  return v;
}

// The names, for a message.
std::string known(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// The declared tags are consulted only when the rules ask for it: under file_rules any string is
// set, under script_rules an undeclared one fails with the declared names in the message.
void load_tag(GameObject& o, const json& value, const LoadContext& c, KeyRules rules) {
  std::string t = read<std::string>(value, c);
  if (rules.declared_tags_only) {
    const PhysicsSettings& s = c.engine->physics_settings();
    if (!s.has_tag(t)) c.fail("unknown tag '" + t + "' (the tags are: " + known(s.tags()) + ")");
  }
  o.set_tag(std::move(t));
}

void load_layer(GameObject& o, const json& value, const LoadContext& c, KeyRules) {
  const std::string l = read<std::string>(value, c);
  // Unlike a tag, a layer must be declared whatever the rules are, because set_layer takes an
  // index and an unknown name has none.
  const int idx = c.engine->physics_settings().layer(l);
  if (idx < 0) c.fail("unknown layer '" + l + "'");
  o.set_layer(idx);
}

void load_position(GameObject& o, const json& value, const LoadContext& c, KeyRules) {
  const Vec2 p = read<Vec2>(value, c);
  detail::check_range(p, {-limits::world, limits::world}, c);
  o.set_local_position(p);
}

void load_rotation(GameObject& o, const json& value, const LoadContext& c, KeyRules) {
  const float r = read<float>(value, c);
  detail::check_range(r, {-limits::rotation, limits::rotation}, c);
  o.set_local_rotation(r);
}

void load_scale(GameObject& o, const json& value, const LoadContext& c, KeyRules) {
  const Vec2 s = read<Vec2>(value, c);
  // The range is symmetric, so negative and zero scales pass.
  detail::check_range(s, {-limits::scale, limits::scale}, c);
  o.set_local_scale(s);
}

void load_active(GameObject& o, const json& value, const LoadContext& c, KeyRules) {
  o.set_active(read<bool>(value, c));
}

void load_persistent(GameObject& o, const json& value, const LoadContext& c, KeyRules) {
  o.set_persistent(read<bool>(value, c));
}

// object_keys() hands the rows out as they stand, so moving one changes the order in which a
// file's keys are applied.
constexpr ObjectKey keys[] = {
    {"tag", load_tag},     {"layer", load_layer},   {"position", load_position},     {"rotation", load_rotation},
    {"scale", load_scale}, {"active", load_active}, {"persistent", load_persistent},
};

}  // namespace

std::span<const ObjectKey> object_keys() { return keys; }

const ObjectKey* object_key(std::string_view name) {
  for (const ObjectKey& k : keys)
    if (name == k.name) return &k;
  return nullptr;
}

}  // namespace eng
