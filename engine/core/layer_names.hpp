#pragma once
// The 32 named layers every object sits on (layer 0 is "Default"). Which pairs collide is the
// physics settings' business; the names are everyone's.
#include <array>
#include <string>
#include <string_view>

namespace eng {

class LayerNames {
 public:
  static constexpr int layer_count = 32;
  LayerNames() { names_[0] = "Default"; }
  int layer(std::string_view name) const {  // -1 if unknown
    if (name.empty()) return -1;
    for (int i = 0; i < layer_count; ++i)
      if (names_[i] == name) return i;
    return -1;
  }
  const std::string& layer_name(int layer) const {  // empty for an unnamed or out-of-range layer
    static const std::string none;
    return layer >= 0 && layer < layer_count ? names_[layer] : none;
  }

 protected:
  std::array<std::string, layer_count> names_;
};

}  // namespace eng
