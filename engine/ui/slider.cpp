/*
 * Holds a value within a range and shows it by moving the anchors of the fill and handle. Setting
 * by value or by fraction ends in set_value(), which clamps and then calls place(). The limits are
 * plain fields, so a change to them reaches the anchors only at the next set_value().
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void Slider::set_value(float v) {
  // The limits may be given in reverse, and std::clamp needs them ordered.
  const float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  value_ = std::isnan(v) ? min_value : std::clamp(v, lo, hi);
  place();
}

float Slider::normalized_value() const {
  // Equal limits would divide by zero. A reversed range works: from 10 to 0, the value 7.5 gives
  // -2.5 / -10 = 0.25.
  if (max_value == min_value) return 0;
  return std::clamp((value_ - min_value) / (max_value - min_value), 0.f, 1.f);
}

void Slider::set_normalized_value(float t) {
  if (std::isnan(t)) t = 0;
  set_value(min_value + (max_value - min_value) * std::clamp(t, 0.f, 1.f));
}

void Slider::awake() { set_value(value_); }

void Slider::place() {
  const float t = normalized_value();
  if (GameObject* f = fill.get())
    if (RectTransform* rt = f->get_component<RectTransform>()) rt->anchor_max.x = t;
  if (GameObject* h = handle.get())
    if (RectTransform* rt = h->get_component<RectTransform>()) rt->anchor_min.x = rt->anchor_max.x = t;
}

ENG_DESCRIBE(Slider) {
  c.field("min_value", &Slider::min_value)
      .field("max_value", &Slider::max_value)
      .property("value", &Slider::value, &Slider::set_value)
      .field("interactable", &Slider::interactable)
      .field("fill", &Slider::fill)
      .field("handle", &Slider::handle)
      .readonly("normalized_value", &Slider::normalized_value);
}

}  // namespace eng
