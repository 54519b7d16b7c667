/*
 * Reads and writes the two field types that data gives by name. Loading resolves the name at once,
 * a sprite in the atlas and a sorting layer in the physics settings, and stores the name beside
 * the result so that dumping can write it back.
 */
#include "engine/render/sprite_ref.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/render/atlas.hpp"

namespace eng {

void FieldTraits<SpriteRef>::load(SpriteRef& v, const nlohmann::json& j, const LoadContext& c) {
  if (j.is_null()) {
    v = SpriteRef{};
    return;
  }
  if (!j.is_string()) c.fail(std::string("expected a sprite name or null, got ") + j.type_name());
  const std::string name = j.get<std::string>();
  Atlas& atlas = atlas_for(*c.engine);
  const Sprite* s = atlas.find(name);
  // The code below has no branch for a missing sprite, so it counts on fail not returning.
  if (!s) c.fail("no sprite named '" + name + "' (" + atlas.last_error() + ")");
  v.name = name;
  v.sprite = s;
}

// The resolved pointer decides, not the name: a name without a sprite is written as null.
void FieldTraits<SpriteRef>::dump(const SpriteRef& v, nlohmann::json& out) {
  out = v.sprite ? nlohmann::json(v.name) : nlohmann::json(nullptr);
}

void FieldTraits<SortingLayer>::load(SortingLayer& v, const nlohmann::json& j, const LoadContext& c) {
  if (!j.is_string()) c.fail(std::string("expected a sorting layer name, got ") + j.type_name());
  const std::string name = j.get<std::string>();
  const int i = c.engine->physics_settings().sorting_layer(name);
  if (i < 0) c.fail("unknown sorting layer '" + name + "' (see \"sorting_layers\" in settings/layers.json)");
  v.name = name;
  v.index = i;
}

void FieldTraits<SortingLayer>::dump(const SortingLayer& v, nlohmann::json& out) { out = v.name; }

}  // namespace eng
