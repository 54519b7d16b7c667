#pragma once
// Where the on-screen action buttons sit, for either hand and either window shape.
//
// The buttons never cover the hero or the course ahead of it: the run and the arena frame the
// ground low enough to leave a strip of earth under the hero's feet, and every button sits in that
// strip. On a wide window the strip holds one row (the hand's corner has jump outermost, slide
// beside it; the other corner dash and the attacks); on an upright window the strip is deeper and
// holds two rows, jump above slide as on the classic layout. Left-handed play mirrors right-handed.
//
// Anchors are written to both corners of the rectangle; positions are for a pivot at the middle of
// the button's bottom edge, in canvas units.
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Canvas;
class RectTransform;
}

namespace game {

enum class ControlSlot { jump, slide, dash, leaf, knives, walk_left, walk_right };
enum class ControlScreen { run, arena };

struct ControlPlace {
  eng::Vec2 anchor;
  eng::Vec2 position;
  eng::Vec2 size;
};

// The place of one button. `upright`: the canvas is taller than wide.
ControlPlace control_place(ControlScreen screen, ControlSlot slot, bool right_handed, bool upright);

// Sets the anchored position, then both anchors, then the size (the pivot is the scene's).
void place_control(eng::RectTransform* rect, const ControlPlace& place);

// Whether the canvas this element belongs to is taller than wide now (false without a canvas).
bool canvas_upright(const eng::RectTransform& rect);

// The same, asked every frame: the element's canvas is looked up once, and again only once it is
// gone or another element asks.
class UprightCanvas {
 public:
  bool upright(const eng::RectTransform& rect);

 private:
  const eng::RectTransform* of_ = nullptr;  // compared only, never followed
  eng::Ref<eng::Canvas> canvas_;
};

}  // namespace game
