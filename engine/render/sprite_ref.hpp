#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/fields.hpp"

namespace eng {

struct Sprite;

// A sprite named in data: the name (for the dump) and the atlas entry it resolved to when loaded.
// Data form: "hero_run_0", or null for none. An unknown name is a data error.
struct SpriteRef {
  std::string name;
  const Sprite* sprite = nullptr;
  explicit operator bool() const { return sprite != nullptr; }
};

template <>
struct FieldTraits<SpriteRef> {
  static constexpr const char* type = "sprite";
  static void load(SpriteRef& v, const nlohmann::json& j, const LoadContext& c);
  static void dump(const SpriteRef& v, nlohmann::json& out);
};

// A sorting layer named in data (from "sorting_layers" in content/settings/layers.json). The index
// orders drawing; the name is kept for the dump. Data form: "Player". Unknown names are data errors.
struct SortingLayer {
  std::string name = "Default";
  int index = -1;  // -1: not resolved yet (resolved against the settings when the component wakes)
};

template <>
struct FieldTraits<SortingLayer> {
  static constexpr const char* type = "sorting layer";
  static void load(SortingLayer& v, const nlohmann::json& j, const LoadContext& c);
  static void dump(const SortingLayer& v, nlohmann::json& out);
};

}  // namespace eng
