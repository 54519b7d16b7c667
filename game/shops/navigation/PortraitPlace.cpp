/*
 * awake() records the element's own position, size and scale; update() then compares the canvas
 * height with its width and lets apply() switch between that record and the upright values.
 */
#include "game/shops/navigation/PortraitPlace.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

ENG_DESCRIBE(PortraitPlace) {
  c.field("position", &PortraitPlace::position)
      .field("size", &PortraitPlace::size, {-10000, 10000})
      .field("scale", &PortraitPlace::scale, {0.1, 10})
      .readonly("upright", &PortraitPlace::upright);
}

void PortraitPlace::awake() {
  rect_ = object().get_component<eng::RectTransform>();
  if (eng::RectTransform* r = rect_.get()) {
    wide_position_ = r->anchored_position;
    wide_size_ = r->size;
  }
  // The record must be complete before update(), since apply() overwrites what it was taken from.
  wide_scale_ = object().local_scale();
  update();
}

void PortraitPlace::update() {
  eng::RectTransform* r = rect_.get();
  eng::Canvas* canvas = r ? r->canvas() : nullptr;
  // With no canvas yet, placed_ stays false and the next frame tries again.
  if (!canvas) return;
  const eng::Vec2 s = canvas->size();
  const bool up = s.y > s.x;
  // placed_ lets the first placement through even when the window matches the initial upright_.
  if (placed_ && up == upright_) return;
  apply(up);
}

void PortraitPlace::apply(bool up) {
  eng::RectTransform* r = rect_.get();
  upright_ = up;
  placed_ = true;
  r->set_anchored_position(up ? position : wide_position_);
  r->set_size(up ? size : wide_size_);
  // Scales the recorded value, not the current one, so repeated turns do not add up.
  object().set_local_scale(up ? eng::Vec2{wide_scale_.x * scale, wide_scale_.y * scale} : wide_scale_);
}

}  // namespace game
