#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"

namespace eng {

// The 32 named layers and which pairs collide, from content/settings/physics.json:
//   {"layers": ["Default", "Player", ...], "ignore": [["ImmunePlayer", "Hazard"], ...],
//    "sorting_layers": ["Background", "Default", "Foreground"]}
// Every pair collides unless listed under "ignore".
class PhysicsSettings {
 public:
  PhysicsSettings();
  void load(const std::filesystem::path& file);  // throws DataError
  int layer(std::string_view name) const;        // -1 if unknown
  const std::string& layer_name(int layer) const;
  bool collides(int a, int b) const { return (masks_[a] >> b) & 1u; }
  uint32_t mask(int layer) const { return masks_[layer]; }
  void set_collides(int a, int b, bool c);
  LayerMask mask_of(std::initializer_list<std::string_view> names) const;
  int sorting_layer(std::string_view name) const;  // -1 if unknown
  const std::string& sorting_layer_name(int i) const;

 private:
  std::array<std::string, 32> names_;
  std::array<uint32_t, 32> masks_;
  std::vector<std::string> sorting_;
};

}  // namespace eng
