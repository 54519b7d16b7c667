#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_ref.hpp"

namespace eng {

struct Sprite;

// An axis-aligned box in world units.
struct Bounds {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
};

// Draws one sprite at its object's transform.
// Fields (data form):
//   sprite           "hero_run_0" | null      a PNG of content/sprites; unknown names are data errors
//   color            [r,g,b,a] | "#rrggbbaa"  tint, alpha included (default white)
//   flip_x, flip_y   bool                     mirror about the pivot
//   sorting_layer    "Player"                 from "sorting_layers" of content/settings/layers.json
//   order            int                      order inside the sorting layer (higher draws later)
//   pivot            [x, y]                   point of the sprite at the object's position, 0..1
//                                             from the bottom-left (default [0.5, 0.5])
//   draw_mode        "simple" | "tiled"       tiled repeats the sprite over `size`
//   size             [w, h]                   tiled area in local units, before the object's scale
//   pixels_per_unit  number                   overrides the sprite's 4 px per unit when > 0
// Drawn size = sprite pixels ÷ pixels per unit × the object's lossy scale; a negative scale mirrors.
class SpriteRenderer : public Component {
  ENG_COMPONENT(SpriteRenderer)
 public:
  enum class DrawMode { simple, tiled };

  SpriteRenderer();
  ~SpriteRenderer() override;

  SpriteRef sprite;
  bool flip_x = false;
  bool flip_y = false;
  SortingLayer sorting_layer;
  int order = 0;
  Vec2 pivot{0.5f, 0.5f};
  DrawMode draw_mode = DrawMode::simple;
  Vec2 size{1, 1};
  float pixels_per_unit = 0;  // 0: the sprite's own

  // Sets the sprite by name; false (and no sprite drawn) if the atlas has no such sprite.
  bool set_sprite(std::string_view name);
  void set_sprite(const Sprite* s);  // an atlas entry already resolved (animation frames)
  const std::string& sprite_name() const { return sprite.name; }
  const Sprite* current_sprite() const { return sprite.sprite; }
  void set_color(Color c) { color_ = c; }
  Color color() const { return color_; }
  // False if the settings have no such sorting layer (the layer is then left as it was).
  bool set_sorting_layer(std::string_view name);
  int sorting_index() const { return sorting_layer.index < 0 ? 0 : sorting_layer.index; }

  float effective_pixels_per_unit() const;
  // Size of the drawn area in local units (the sprite's, or `size` when tiled), before scale.
  Vec2 local_size() const;
  // World-space box around what is drawn (rotation included); empty at the position without sprite.
  Bounds bounds() const;

  uint64_t creation_serial() const { return serial_; }  // ties in draw order go by creation

  void awake() override;

 private:
  Color color_;
  uint64_t serial_;
};

}  // namespace eng
