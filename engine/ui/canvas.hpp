#pragma once
#include <cmath>
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

// A rectangle in canvas units: origin at the bottom-left, y up (like the world).
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + w, y + h}; }
  bool operator==(const UiRect&) const = default;
};

// How a canvas lies on a screen of w × h pixels.
//
// The scale is min(w / reference.x, h / reference.y): the whole reference area (320 × 180 by
// default) is always visible, and on a screen of another aspect the canvas grows on the long side
// instead of cropping. A canvas on a 19.5:9 phone is 180 units high and about 390 wide; anchors
// reach the real screen edges, so a button anchored to the right edge sits at the right edge.
struct CanvasFrame {
  float scale = 4;      // pixels per canvas unit
  Vec2 size{320, 180};  // the whole screen in canvas units
  int screen_w = 1280, screen_h = 720;

  static CanvasFrame fit(Vec2 reference, int w, int h);
  UiRect full() const { return {0, 0, size.x, size.y}; }
  // Window pixels (origin top-left, y down) ↔ canvas units (origin bottom-left, y up).
  Vec2 from_screen(Vec2 px) const { return {px.x / scale, (screen_h - px.y) / scale}; }
  Vec2 to_screen(Vec2 u) const { return {u.x * scale, screen_h - u.y * scale}; }
};

// The root of a screen-space UI: objects under it with a RectTransform are laid out on it and
// drawn over the world. Canvases draw in sort_order (ties: scene order); higher is on top.
class Canvas : public Component {
  ENG_COMPONENT(Canvas)
 public:
  Vec2 reference_size{320, 180};
  // On a window held upright (taller than wide), the area to fit instead; (0, 0): reference_size.
  // A run screen gives 240 × 320 so that its controls stay big enough for a thumb there.
  Vec2 upright_reference_size{0, 0};
  int sort_order = 0;

  CanvasFrame frame(int screen_w, int screen_h) const {
    const bool upright = screen_h > screen_w && upright_reference_size.x > 0 && upright_reference_size.y > 0 &&
                         std::isfinite(upright_reference_size.x) && std::isfinite(upright_reference_size.y);
    return CanvasFrame::fit(upright ? upright_reference_size : reference_size, screen_w, screen_h);
  }
  CanvasFrame frame() const;  // at the UI's current screen size
  float scale() const { return frame().scale; }
  Vec2 size() const { return frame().size; }
};

}  // namespace eng
