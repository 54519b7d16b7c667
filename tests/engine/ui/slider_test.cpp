/*
 * Checks that a slider keeps its value inside its range, moves its fill and handle to match, and
 * follows a dragged pointer only while it is interactable. The tests build the same bar, then
 * either set values directly or send pointer events and run a frame. Results are read back both as
 * numbers and as the anchors of the two child rects.
 */
#include "engine/ui/slider.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using Kind = eng::PointerEvent::Kind;

namespace {

// Borrowed pointers into the scene; they are good only while the engine that owns it lives.
struct Bar {
  eng::GameObject* object;
  eng::Slider* slider;
  eng::RectTransform* fill;
  eng::RectTransform* handle;
};

// A 200 × 10 bar in the middle of the canvas (x 60 … 260) with a fill area, fill and handle.
Bar make_bar(eng::Scene& s, float min, float max) {
  eng::GameObject& canvas = make_canvas(s);
  eng::GameObject& bar = element(s, canvas, "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 10}});
  eng::GameObject& area = s.create_object("FillArea", &bar);
  place(area, {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
  // With zero size and its left anchor at 0, the fill's width comes from anchor_max.x alone. The
  // handle is 4 units wide and has both x anchors moved, so it stays centred on the value.
  eng::GameObject& fill = element(s, area, "Fill", {{0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f}});
  eng::GameObject& handle = element(s, area, "Handle", {{0, 0}, {0, 1}, {0, 0}, {4, 0}});
  eng::Slider& sl = bar.add_component<eng::Slider>();
  sl.min_value = min;
  sl.max_value = max;
  sl.fill = &fill;
  sl.handle = &handle;
  // Comes last because set_value clamps to the range and moves the fill and handle, which must be
  // in place by then.
  sl.set_value(min);
  return {&bar, &sl, fill.get_component<eng::RectTransform>(), handle.get_component<eng::RectTransform>()};
}

}  // namespace

TEST(Slider, ValueIsClampedAndTheFillFollowsIt) {
  auto e = make_engine();
  Bar b = make_bar(*e->scene(), 0, 6);
  struct Case {
    float set, value, normalised;
  } cases[] = {
      {3, 3, 0.5f},
      {-1, 0, 0},
      {7, 6, 1},
      {6, 6, 1},
      {std::numeric_limits<float>::infinity(), 6, 1},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0},
  };
  // Infinity clamps to the maximum like any large number, but NaN compares false with everything
  // and has to end at the minimum.
  for (const Case& c : cases) {
    b.slider->set_value(c.set);
    EXPECT_FLOAT_EQ(b.slider->value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(b.slider->normalized_value(), c.normalised) << c.set;
    EXPECT_FLOAT_EQ(b.fill->anchor_max.x, c.normalised) << c.set;
    EXPECT_FLOAT_EQ(b.handle->anchor_min.x, c.normalised) << c.set;
    EXPECT_FLOAT_EQ(b.handle->anchor_max.x, c.normalised) << c.set;
  }
  // 1.5 of 6 is 0.25, and a quarter of the 200 units is 50, starting at the bar's left edge, x 60.
  b.slider->set_value(1.5f);
  const eng::UiRect fill = b.fill->rect();
  EXPECT_FLOAT_EQ(fill.x, 60);
  EXPECT_FLOAT_EQ(fill.w, 50) << "a quarter of the bar";

  // An empty range shows an empty bar instead of dividing by zero.
  b.slider->max_value = 0;
  // The range fields are plain and written directly; this call brings the value into the new range
  // 0 … 0.
  b.slider->set_value(5);
  EXPECT_FLOAT_EQ(b.slider->value(), 0);
  EXPECT_FLOAT_EQ(b.slider->normalized_value(), 0);
}

TEST(Slider, DraggingAnInteractableSliderSetsTheValue) {
  auto e = make_engine();
  Bar b = make_bar(*e->scene(), 0, 6);
  // (110 - 60) / 200 = 0.25 of the range 0 … 6, so 1.5.
  pointer(*e, Kind::down, px(110, 90));  // a quarter of the way
  e->frame(frame_time);
  EXPECT_FLOAT_EQ(b.slider->value(), 1.5f);
  // x 400 is outside the bar and the canvas, yet the held slider keeps following: 340 / 200 = 1.7
  // is clamped to the full 6.
  pointer(*e, Kind::move, px(400, 90));  // past the end
  e->frame(frame_time);
  EXPECT_FLOAT_EQ(b.slider->value(), 6);
  pointer(*e, Kind::up, px(400, 90));
  e->frame(frame_time);

  // A display bar (the energy bar) is not interactable: touching it changes nothing.
  b.slider->interactable = false;
  // An interactable slider would jump to 1.5 here, so a value still at 6 shows that the touch was
  // ignored.
  pointer(*e, Kind::down, px(110, 90));
  pointer(*e, Kind::up, px(110, 90));
  e->frame(frame_time);
  EXPECT_FLOAT_EQ(b.slider->value(), 6);
}
