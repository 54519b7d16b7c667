/*
 * Holds what one sprite looks like and works out the space it covers. Sprite and layer names are
 * resolved when they are set, or in awake for a layer still without an index, so later reads use
 * the stored pointer and index. The geometry builds up in steps: pixels per unit gives local_size,
 * which bounds places around the pivot, flips and takes to world space.
 */
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/render/atlas.hpp"

namespace eng {

ENG_DESCRIBE(SpriteRenderer) {
  c.field("sprite", &SpriteRenderer::sprite)
      .property("color", &SpriteRenderer::color, &SpriteRenderer::set_color)
      .field("flip_x", &SpriteRenderer::flip_x)
      .field("flip_y", &SpriteRenderer::flip_y)
      .field("sorting_layer", &SpriteRenderer::sorting_layer)
      .field("order", &SpriteRenderer::order)
      .field("pivot", &SpriteRenderer::pivot)
      .field_enum("draw_mode", &SpriteRenderer::draw_mode, {"simple", "tiled"})
      .field("size", &SpriteRenderer::size)
      .field("pixels_per_unit", &SpriteRenderer::pixels_per_unit);
}

namespace {
// Shared by all renderers and incremented without a lock, so they must be constructed on one
// thread at a time.
uint64_t next_serial = 0;
}  // namespace

SpriteRenderer::SpriteRenderer() : serial_(next_serial++) {}
SpriteRenderer::~SpriteRenderer() = default;

// A layer that already has an index is left alone. An unknown name gives a negative index, which
// max turns into layer 0.
void SpriteRenderer::awake() {
  // A layer named in code, or the default "Default": resolve it now that the settings are at hand.
  if (sorting_layer.index < 0) sorting_layer.index = std::max(0, engine().physics_settings().sorting_layer(sorting_layer.name));
}

bool SpriteRenderer::set_sprite(std::string_view name) {
  const Sprite* s = atlas_for(engine()).find(name);
  sprite.name = s ? std::string(name) : std::string();
  sprite.sprite = s;
  return s != nullptr;
}

void SpriteRenderer::set_sprite(const Sprite* s) {
  // Setting the same entry again costs no string copy.
  if (s == sprite.sprite) return;
  sprite.sprite = s;
  if (s)
    sprite.name = s->name;
  else
    sprite.name.clear();
}

bool SpriteRenderer::set_sorting_layer(std::string_view name) {
  const int i = engine().physics_settings().sorting_layer(name);
  if (i < 0) return false;
  sorting_layer.name = std::string(name);
  sorting_layer.index = i;
  return true;
}

float SpriteRenderer::effective_pixels_per_unit() const {
  if (pixels_per_unit > 0) return pixels_per_unit;
  // Without an override or a positive value on the sprite, 4 keeps the divisor in local_size above
  // zero.
  return sprite.sprite && sprite.sprite->pixels_per_unit > 0 ? sprite.sprite->pixels_per_unit : 4.f;
}

Vec2 SpriteRenderer::local_size() const {
  // The tiled area does not depend on the sprite, so it is returned even when there is none.
  if (draw_mode == DrawMode::tiled) return size;
  if (!sprite.sprite) return {0, 0};
  const float ppu = effective_pixels_per_unit();
  return {sprite.sprite->width / ppu, sprite.sprite->height / ppu};
}

Bounds SpriteRenderer::bounds() const {
  const GameObject& o = object();
  const Vec2 sz = local_size();
  if (!sprite.sprite || sz.x == 0 || sz.y == 0) return {o.position(), o.position()};
  // A local size of 4 × 8 with pivot (0.5, 0) spans x -2 to 2 and y 0 to 8. With pivot x 0, flip_x
  // turns 0 to 4 into 0 to -4.
  float x0 = -pivot.x * sz.x, x1 = x0 + sz.x;
  float y0 = -pivot.y * sz.y, y1 = y0 + sz.y;
  if (flip_x) x0 = -x0, x1 = -x1;  // mirrored about the pivot; the box below takes min and max
  if (flip_y) y0 = -y0, y1 = -y1;
  const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  // Starts from a real corner, so the world origin is not drawn into the box. All four corners are
  // needed because rotation can make any of them the outermost.
  Bounds b{o.transform_point(corners[0]), o.transform_point(corners[0])};
  for (const Vec2& c : corners) {
    const Vec2 w = o.transform_point(c);
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
  }
  return b;
}

}  // namespace eng
