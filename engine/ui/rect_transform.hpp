#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/canvas.hpp"

namespace eng {

// Maps an element's own layout space to canvas units: p ↦ offset + p × scale. It carries the
// local scale of the element and its UI ancestors (a pop-up that grows from its pivot).
struct UiSpace {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  Vec2 apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
  UiRect apply(const UiRect& r) const;  // normalised: w and h stay positive under a mirroring scale
};

// One laid-out element: its rect in its own layout space and the space that maps it to the canvas.
struct UiNode {
  UiRect layout;
  UiSpace space;
  UiRect rect() const { return space.apply(layout); }  // canvas units
};

// The rectangle of a UI element, relative to its parent rect (the nearest ancestor's RectTransform,
// or the whole canvas). Anchors are fractions of the parent rect; with both anchors equal the
// element keeps `size`, with them apart it stretches and `size` is added to the anchored span
// (negative to inset). `anchored_position` places the pivot relative to the anchors' reference
// point, which is the anchors' span taken at the pivot's fractions.
//
// Only the object's local scale takes part (about the pivot); its position and rotation do not.
class RectTransform : public Component {
  ENG_COMPONENT(RectTransform)
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size{20, 20};
  Vec2 pivot{0.5f, 0.5f};

  void set_anchored_position(Vec2 p) { anchored_position = p; }
  void set_anchor_min(Vec2 a) { anchor_min = a; }
  void set_anchor_max(Vec2 a) { anchor_max = a; }
  void set_size(Vec2 s) { size = s; }
  void set_pivot(Vec2 p) { pivot = p; }

  // The pure layout rule: this element's rect inside `parent` (both in the same units).
  UiRect layout_in(const UiRect& parent) const;
  // This element laid out inside its parent's node.
  UiNode node_in(const UiNode& parent) const;

  // The canvas this element belongs to (nearest ancestor-or-self with a Canvas), or null.
  Canvas* canvas() const;
  // The rect in canvas units on a screen of w × h pixels (the UI's screen size when omitted).
  // Without a canvas above it, the element is laid out on a default 320 × 180 canvas.
  UiRect rect(int screen_w, int screen_h) const;
  UiRect rect() const;
  // In window pixels: x, y is the top-left corner, y down.
  UiRect screen_rect(int screen_w, int screen_h) const;
  UiRect screen_rect() const;
  UiNode node(const CanvasFrame& frame) const;

  std::vector<float> rect_for_dump() const;  // [x, y, w, h] in canvas units
};

}  // namespace eng
