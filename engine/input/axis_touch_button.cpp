#include "engine/input/axis_touch_button.hpp"

#include <algorithm>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"

namespace eng {

float AxisTouchButton::axis() const { return engine().virtual_input().axis(axisName); }

void AxisTouchButton::find_pair() {
  // The pair is part of the screen's layout: look once, not on every step the runner presses.
  if (pair_searched_) return;
  pair_searched_ = true;
  for (const auto& o : scene().objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) {
      auto* b = dynamic_cast<AxisTouchButton*>(c.get());
      if (b && b != this && b->active_and_enabled() && b->axisName == axisName) {
        paired_ = b;
        return;
      }
    }
  }
}

void AxisTouchButton::step_towards(float target, float speed) {
  // A negative speed would push the axis away from the target for ever.
  const float max_delta = std::max(0.f, speed * time().delta());
  VirtualInput& vi = engine().virtual_input();
  vi.set_axis(axisName, move_towards(vi.axis(axisName), target, max_delta));
}

void AxisTouchButton::OnPointerDownForRunner() {
  if (!paired_) find_pair();
  returning_ = false;
  step_towards(axisValue, responseSpeed);
}

void AxisTouchButton::on_pointer_down() {
  if (!paired_) find_pair();
  held_ = true;
  returning_ = false;
  step_towards(axisValue, responseSpeed);
  stepped_frame_ = time().frame;
}

void AxisTouchButton::on_pointer_up() {
  if (!held_) return;
  held_ = false;
  // The opposite button, still held, owns the axis now.
  const AxisTouchButton* other = paired_.get();
  returning_ = !(other && other->held_);
}

void AxisTouchButton::update() {
  if (held_) {
    if (stepped_frame_ != time().frame) step_towards(axisValue, responseSpeed);
    return;
  }
  if (returning_) {
    step_towards(0, returnToCentreSpeed);
    if (axis() == 0) returning_ = false;
  }
}

void AxisTouchButton::on_disable() {
  // Hidden while held: it gets no more frames to return the axis, so let go of it now.
  const bool driving = held_ || returning_;
  held_ = returning_ = false;
  const AxisTouchButton* other = paired_.get();
  if (driving && !(other && other->held_)) engine().virtual_input().set_axis(axisName, 0);
}

ENG_DESCRIBE(AxisTouchButton) {
  c.field("axisName", &AxisTouchButton::axisName)
      .field("axisValue", &AxisTouchButton::axisValue)
      .field("responseSpeed", &AxisTouchButton::responseSpeed)
      .field("returnToCentreSpeed", &AxisTouchButton::returnToCentreSpeed)
      .readonly("pairedWith", &AxisTouchButton::paired_with)
      .readonly("held", &AxisTouchButton::held)
      .op("OnPointerDownForRunner", &AxisTouchButton::OnPointerDownForRunner);
}

}  // namespace eng
