#include "game/player/control_layout.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

namespace {
using eng::Vec2;

// A wide window's strip under the ground is about 30 canvas units deep: one row of 28-unit
// buttons (112 px on a 1280 × 720 window). An upright one frames more earth: two rows of 32-unit
// buttons (96 px on a 720-px-wide window, thumb-sized).
constexpr Vec2 wide_button{28, 28};
constexpr Vec2 upright_button{32, 32};
constexpr float wide_step = 32;     // from one button's middle to the next
constexpr float upright_step = 36;  // the same, and from the lower row to the upper one
constexpr float wide_edge = 18;     // a corner button's middle from the screen's side
constexpr float upright_edge = 20;

constexpr Vec2 right{1, 0}, left{0, 0};

// Right-handed places: the column (0 at the screen's side, counting inwards) and the row
// (0 at the bottom), and the corner they count from.
struct Cell {
  Vec2 corner;
  int column;
  int row;
};

Cell run_cell(ControlSlot slot, bool upright) {
  // Jump and slide on the hand's side; dash and the attacks on the other.
  switch (slot) {
    case ControlSlot::jump: return upright ? Cell{right, 0, 1} : Cell{right, 0, 0};
    case ControlSlot::slide: return upright ? Cell{right, 0, 0} : Cell{right, 1, 0};
    case ControlSlot::dash: return {left, 0, 0};
    case ControlSlot::leaf: return upright ? Cell{left, 0, 1} : Cell{left, 1, 0};
    case ControlSlot::knives: return upright ? Cell{left, 1, 0} : Cell{left, 2, 0};
    case ControlSlot::walk_left: return {left, 0, 0};  // the run has no walk buttons
    case ControlSlot::walk_right: return {left, 1, 0};
  }
  return {left, 0, 0};
}

Cell arena_cell(ControlSlot slot, bool upright) {
  // The walk arrows under the other thumb; every action under the hand's.
  switch (slot) {
    case ControlSlot::walk_left: return {left, 0, 0};
    case ControlSlot::walk_right: return {left, 1, 0};
    case ControlSlot::jump: return upright ? Cell{right, 0, 1} : Cell{right, 0, 0};
    case ControlSlot::slide: return upright ? Cell{right, 0, 0} : Cell{right, 1, 0};
    case ControlSlot::dash: return upright ? Cell{right, 1, 1} : Cell{right, 2, 0};
    case ControlSlot::leaf: return upright ? Cell{right, 1, 0} : Cell{right, 3, 0};
    case ControlSlot::knives: return upright ? Cell{right, 2, 1} : Cell{right, 4, 0};
  }
  return {right, 0, 0};
}
}  // namespace

ControlPlace control_place(ControlScreen screen, ControlSlot slot, bool right_handed, bool upright) {
  Cell cell = screen == ControlScreen::arena ? arena_cell(slot, upright) : run_cell(slot, upright);
  const bool walk = slot == ControlSlot::walk_left || slot == ControlSlot::walk_right;
  if (!right_handed) {
    cell.corner.x = 1 - cell.corner.x;
    // The arrows change sides as a pair: the left arrow stays left of the right one.
    if (walk) cell.column = 1 - cell.column;
  }
  const float edge = upright ? upright_edge : wide_edge;
  const float step = upright ? upright_step : wide_step;
  const float bottom = upright ? 4.f : screen == ControlScreen::arena ? 3.f : 2.f;
  const float inward = edge + step * static_cast<float>(cell.column);
  const float x = cell.corner.x > 0.5f ? -inward : inward;
  const float y = bottom + step * static_cast<float>(cell.row);
  return {cell.corner, {x, y}, upright ? upright_button : wide_button};
}

void place_control(eng::RectTransform* rect, const ControlPlace& place) {
  if (!rect) return;
  rect->set_anchored_position(place.position);
  rect->set_anchor_min(place.anchor);
  rect->set_anchor_max(place.anchor);
  rect->set_size(place.size);
}

namespace {
bool upright_now(const eng::Canvas* canvas) {
  if (!canvas) return false;
  const eng::Vec2 s = canvas->size();
  return s.y > s.x;
}
}  // namespace

bool canvas_upright(const eng::RectTransform& rect) { return upright_now(rect.canvas()); }

bool UprightCanvas::upright(const eng::RectTransform& rect) {
  if (&rect != of_ || !canvas_) {
    of_ = &rect;
    canvas_ = rect.canvas();
  }
  return upright_now(canvas_.get());
}

}  // namespace game
