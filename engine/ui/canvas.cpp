/*
 * Works out how a canvas covers a window: one scale for both axes, and the window's size in canvas
 * units. Without arguments the frame is computed afresh from the UI's screen size, so scale and
 * size follow the window.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/ui.hpp"

namespace eng {

CanvasFrame CanvasFrame::fit(Vec2 reference, int w, int h) {
  CanvasFrame f;
  f.screen_w = w > 0 ? w : 1;
  f.screen_h = h > 0 ? h : 1;
  // A nonsense reference size would divide by zero; fall back to the game's own.
  const float rx = reference.x > 0 ? reference.x : 320.f;
  const float ry = reference.y > 0 ? reference.y : 180.f;
  // 1024 × 768 over 320 × 180: min(3.2, 4.27) is 3.2, giving 320 × 240 units.
  f.scale = std::min(f.screen_w / rx, f.screen_h / ry);
  f.size = {f.screen_w / f.scale, f.screen_h / f.scale};
  return f;
}

CanvasFrame Canvas::frame() const {
  const Ui& ui = engine().ui();
  return frame(ui.screen_width(), ui.screen_height());
}

ENG_DESCRIBE(Canvas) {
  c.field("reference_size", &Canvas::reference_size)
      .field("upright_reference_size", &Canvas::upright_reference_size)
      .field("sort_order", &Canvas::sort_order)
      .readonly("scale", &Canvas::scale)
      .readonly("size", &Canvas::size);
}

}  // namespace eng
