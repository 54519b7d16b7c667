/*
 * Turns anchors, pivot and size into rectangles. node() climbs recursively to the canvas, and on
 * the way back each level lays out its rect in its parent's unscaled layout space while UiSpace
 * gathers the scales. rect() applies that space last to get canvas units, and screen_rect()
 * converts the result to window pixels. No result is stored, so a changed field shows in the next
 * call.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui.hpp"

namespace eng {

// A negative scale swaps the corners: with scale.x = -1 and no offset, x from 10 to 30 maps to -10
// and -30, giving x = -30 and w = 20.
UiRect UiSpace::apply(const UiRect& r) const {
  const Vec2 a = apply(r.min()), b = apply(r.max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

UiRect RectTransform::layout_in(const UiRect& p) const {
  const Vec2 amin{p.x + p.w * anchor_min.x, p.y + p.h * anchor_min.y};
  const Vec2 amax{p.x + p.w * anchor_max.x, p.y + p.h * anchor_max.y};
  const Vec2 span = amax - amin;
  // For a 320-wide parent at x = 0 with anchors 0 and 1, size.x = -20 gives a width of 300. With
  // pivot 0.5 and no offset the pivot lands at 160, so x is 10.
  const Vec2 sz = span + size;
  const Vec2 reference{amin.x + span.x * pivot.x, amin.y + span.y * pivot.y};
  const Vec2 at = reference + anchored_position;  // where the pivot lands
  return {at.x - sz.x * pivot.x, at.y - sz.y * pivot.y, sz.x, sz.y};
}

UiNode RectTransform::node_in(const UiNode& parent) const {
  UiNode n;
  n.layout = layout_in(parent.layout);
  const Vec2 s = object().local_scale();
  const Vec2 pp{n.layout.x + n.layout.w * pivot.x, n.layout.y + n.layout.h * pivot.y};
  // p ↦ parent(pp + s (p − pp))
  n.space.scale = {parent.space.scale.x * s.x, parent.space.scale.y * s.y};
  // This offset keeps the pivot fixed under the scale: with pp.x = 100 and s.x = 2 it is -100
  // before the parent's mapping, so 100 stays at 100 and 110 goes to 120.
  n.space.offset = parent.space.apply(Vec2{pp.x - pp.x * s.x, pp.y - pp.y * s.y});
  return n;
}

Canvas* RectTransform::canvas() const { return object().get_component_in_parent<Canvas>(); }

namespace {
// The node of the element's parent rect: the nearest ancestor RectTransform below the canvas, or
// the canvas itself. Recursion goes up the (short) UI chain.
UiNode parent_node(const GameObject& o, const CanvasFrame& frame) {
  // Ancestors without a RectTransform are passed over, so a plain grouping object does not affect
  // the layout, not even by its scale.
  for (const GameObject* a = o.parent(); a; a = a->parent()) {
    if (a->get_component<Canvas>()) break;
    if (const RectTransform* rt = a->get_component<RectTransform>()) return rt->node(frame);
  }
  UiNode root;
  root.layout = frame.full();
  return root;
}
}  // namespace

UiNode RectTransform::node(const CanvasFrame& frame) const {
  // The canvas object's own rect is the whole canvas, whatever its fields say.
  if (object().get_component<Canvas>()) {
    UiNode root;
    root.layout = frame.full();
    return root;
  }
  return node_in(parent_node(object(), frame));
}

UiRect RectTransform::rect(int w, int h) const {
  const Canvas* cv = canvas();
  const CanvasFrame f = cv ? cv->frame(w, h) : CanvasFrame::fit({320, 180}, w, h);
  return node(f).rect();
}

UiRect RectTransform::rect() const {
  const Ui& ui = engine().ui();
  return rect(ui.screen_width(), ui.screen_height());
}

UiRect RectTransform::screen_rect(int w, int h) const {
  const Canvas* cv = canvas();
  const CanvasFrame f = cv ? cv->frame(w, h) : CanvasFrame::fit({320, 180}, w, h);
  const UiRect r = node(f).rect();
  // Window y runs downwards, so the top-left corner comes from the rect's upper edge, y + h.
  const Vec2 top_left = f.to_screen({r.x, r.y + r.h});
  return {top_left.x, top_left.y, r.w * f.scale, r.h * f.scale};
}

UiRect RectTransform::screen_rect() const {
  const Ui& ui = engine().ui();
  return screen_rect(ui.screen_width(), ui.screen_height());
}

std::vector<float> RectTransform::rect_for_dump() const {
  const UiRect r = rect();
  return {r.x, r.y, r.w, r.h};
}

ENG_DESCRIBE(RectTransform) {
  c.field("anchor_min", &RectTransform::anchor_min)
      .field("anchor_max", &RectTransform::anchor_max)
      .field("anchored_position", &RectTransform::anchored_position)
      .field("size", &RectTransform::size)
      .field("pivot", &RectTransform::pivot)
      .readonly("rect", &RectTransform::rect_for_dump);
}

}  // namespace eng
