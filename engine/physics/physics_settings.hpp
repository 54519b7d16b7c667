#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/layer_names.hpp"

namespace eng {

// The 32 named layers and which pairs collide, from content/settings/layers.json:
//   {"layers": ["Default", "Player", ...], "ignore": [["ImmunePlayer", "Hazard"], ...],
//    "sorting_layers": ["Background", "Default", "Foreground"], "tags": ["Untagged", "Player", ...]}
// Layer i is the i-th name; layer 0 is "Default". Every pair collides unless listed under
// "ignore". Without a file there is the one layer "Default" and the one sorting layer "Default".
// "tags" declares the tags scripts may give objects; without it every tag is allowed.
class PhysicsSettings : public LayerNames {
 public:
  PhysicsSettings();
  // Replaces the settings with the file's. On a bad file throws DataError naming it and keeps the
  // settings it had.
  void load(const std::filesystem::path& file);
  bool collides(int a, int b) const { return valid(a) && valid(b) && ((masks_[a] >> b) & 1u); }
  uint32_t mask(int layer) const { return valid(layer) ? masks_[layer] : 0u; }
  void set_collides(int a, int b, bool c);
  // Code-side masks; an unknown name is a programming error (std::logic_error).
  LayerMask mask_of(std::initializer_list<std::string_view> names) const;
  int sorting_layer(std::string_view name) const;  // -1 if unknown
  const std::string& sorting_layer_name(int i) const;
  const std::vector<std::string>& sorting_layers() const { return sorting_; }
  bool has_tag(std::string_view tag) const;
  const std::vector<std::string>& tags() const { return tags_; }

 private:
  static bool valid(int l) { return l >= 0 && l < layer_count; }
  std::array<uint32_t, layer_count> masks_;
  std::vector<std::string> sorting_;
  std::vector<std::string> tags_;  // empty: not declared
};

}  // namespace eng
