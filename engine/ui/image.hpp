#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_ref.hpp"

namespace eng {

// A picture on a UI element: a sprite of the atlas stretched over the element's rect, or a plain
// colour rect when there is no sprite (data: "sprite": null). `color` tints it (alpha included).
// With fill_method "horizontal" only the left `fill_amount` of it shows (energy bars, hold
// progress). An Image is a pointer target unless `raycast_target` is false.
class Image : public Component {
  ENG_COMPONENT(Image)
 public:
  enum class FillMethod { none, horizontal };

  SpriteRef sprite;  // an unknown name in data is a data error
  Color color;
  float fill_amount = 1;
  FillMethod fill_method = FillMethod::none;
  bool preserve_aspect = false;
  bool raycast_target = true;

  void set_color(Color c) { color = c; }
  // By name from the atlas; an empty name clears it. False (sprite unchanged) if there is none.
  bool set_sprite(std::string_view name);
  void set_sprite(const Sprite* s);
  const std::string& sprite_name() const { return sprite.name; }
  void set_fill_amount(float f);  // clamped to 0 … 1 (NaN reads as 0)
  float get_fill_amount() const { return fill_amount; }
};

}  // namespace eng
