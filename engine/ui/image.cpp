/*
 * Gives an image its sprite, found by name in the engine's atlas or passed in directly, and
 * registers the fields that data can load.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/render/atlas.hpp"

namespace eng {

bool Image::set_sprite(std::string_view name) {
  if (name.empty()) {
    sprite = SpriteRef{};
    return true;
  }
  const Sprite* s = atlas_for(engine()).find(name);
  if (!s) return false;
  set_sprite(s);
  return true;
}

void Image::set_sprite(const Sprite* s) {
  sprite.sprite = s;
  sprite.name = s ? s->name : std::string();
}

// NaN is tested before the clamp because comparisons with NaN are false, so std::clamp would not
// bring it into range.
void Image::set_fill_amount(float f) { fill_amount = std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f); }

ENG_DESCRIBE(Image) {
  c.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .property("fill_amount", &Image::get_fill_amount, &Image::set_fill_amount)
      .field_enum("fill_method", &Image::fill_method, {"none", "horizontal"})
      .field("preserve_aspect", &Image::preserve_aspect)
      .field("raycast_target", &Image::raycast_target);
}

}  // namespace eng
