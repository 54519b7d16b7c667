/*
 * Converts between world units and window pixels for a view centred on the camera's object. Both
 * conversions and half_extents() take their scale from pixels_per_unit(), so they agree when given
 * the same window size.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"

namespace eng {

ENG_DESCRIBE(Camera) {
  c.field("half_height", &Camera::half_height)
      .field("min_half_width", &Camera::min_half_width)
      .field("background", &Camera::background);
}

Camera* Camera::main(const Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (const auto& c : o->components())
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) return cam;
  }
  return nullptr;
}

Vec2 Camera::center() const { return object().position(); }

float Camera::pixels_per_unit(int screen_w, int screen_h) const {
  // A zero or negative height in data would divide by zero: fall back to the default view.
  const float hh = half_height > 0 ? half_height : 180.f;
  const float k = screen_h / (2 * hh);
  // Too narrow a window takes its scale from the width. At 720 × 1280 with half_height 180 and
  // min_half_width 320, the height gives about 3.56, which would need 2276 pixels of width, so 720
  // / 640 = 1.125 is returned.
  if (min_half_width > 0 && std::isfinite(min_half_width) && screen_w > 0 && screen_w < 2 * min_half_width * k) return screen_w / (2 * min_half_width);
  return k;
}

Vec2 Camera::half_extents(int screen_w, int screen_h) const {
  const float k = pixels_per_unit(screen_w, screen_h);
  return k > 0 ? Vec2{screen_w / (2 * k), screen_h / (2 * k)} : Vec2{0, 0};
}

Vec2 Camera::world_to_screen(Vec2 world, int screen_w, int screen_h) const {
  const float k = pixels_per_unit(screen_w, screen_h);
  const Vec2 d = world - center();
  return {screen_w * 0.5f + d.x * k, screen_h * 0.5f - d.y * k};
}

Vec2 Camera::screen_to_world(Vec2 screen, int screen_w, int screen_h) const {
  const float k = pixels_per_unit(screen_w, screen_h);
  // A window without height has scale 0, which cannot be divided by; every point then maps to the
  // centre.
  if (k <= 0) return center();
  const Vec2 c = center();
  return {c.x + (screen.x - screen_w * 0.5f) / k, c.y - (screen.y - screen_h * 0.5f) / k};
}

}  // namespace eng
