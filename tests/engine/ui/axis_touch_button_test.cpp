#include "engine/input/axis_touch_button.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace uitest;
using Kind = eng::PointerEvent::Kind;

namespace {

// Pushes the right button every physics step, as the hero's runner does.
class Pusher : public eng::Component {
  ENG_COMPONENT(Pusher)
 public:
  eng::Ref<eng::AxisTouchButton> button;
  void fixed_update() override {
    if (auto* b = button.get()) b->OnPointerDownForRunner();
  }
};
ENG_DESCRIBE(Pusher) {}

class AxisButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    e = make_engine();
    eng::Scene& s = *e->scene();
    eng::GameObject& canvas = make_canvas(s);
    left = &make(s, canvas, "LeftButton", -1, {0, 0});
    right = &make(s, canvas, "RightButton", 1, {1, 0});
  }
  eng::AxisTouchButton& make(eng::Scene& s, eng::GameObject& canvas, const char* name, float value, eng::Vec2 corner) {
    eng::GameObject& o = element(s, canvas, name, {corner, corner, {0, 0}, {40, 40}, corner});
    auto& b = o.add_component<eng::AxisTouchButton>();
    b.axisValue = value;
    b.responseSpeed = 3;
    b.returnToCentreSpeed = 5;
    return b;
  }
  float axis() { return e->virtual_input().axis("Horizontal"); }
  std::unique_ptr<eng::Engine> e;
  eng::AxisTouchButton* left = nullptr;
  eng::AxisTouchButton* right = nullptr;
};

}  // namespace

TEST_F(AxisButtons, RunnerStepClimbsAtResponseSpeedAndStopsAtTheTarget) {
  eng::GameObject& runner = e->scene()->create_object("Runner");
  runner.add_component<Pusher>().button = right;
  EXPECT_FALSE(right->paired_with());
  // A 0.04 s frame holds two physics steps; each moves the axis by 3 × 0.02, not by the frame time.
  e->frame(0.04);
  EXPECT_NEAR(axis(), 0.12f, 1e-6);
  EXPECT_EQ(right->paired_with().get(), left) << "paired on first use";
  for (int i = 1; i < 5; ++i) e->frame(0.04);
  EXPECT_NEAR(axis(), 0.6f, 1e-5);
  for (int i = 0; i < 15; ++i) e->frame(0.04);
  EXPECT_FLOAT_EQ(axis(), 1) << "never past the target";

  // Outside a physics step the step is the frame time.
  e->virtual_input().set_axis("Horizontal", 0);
  e->time().frame_delta = 0.1f;
  right->OnPointerDownForRunner();
  EXPECT_FLOAT_EQ(axis(), 0.3f);

  nlohmann::json out;
  right->class_info().field("pairedWith")->dump(*right, out);
  EXPECT_EQ(out, "Canvas/LeftButton");
  EXPECT_FALSE(right->class_info().field("pairedWith")->load) << "read-only";
  ASSERT_NE(right->class_info().operation("OnPointerDownForRunner"), nullptr);
}

TEST_F(AxisButtons, HeldButtonDrivesTheAxisAndReleaseReturnsItToCentre) {
  pointer(*e, Kind::down, px(10, 10));  // the left button
  e->frame(frame_time);
  EXPECT_FLOAT_EQ(axis(), -0.06f);
  EXPECT_TRUE(left->held());
  for (int i = 0; i < 50; ++i) e->frame(frame_time);
  EXPECT_FLOAT_EQ(axis(), -1);
  pointer(*e, Kind::up, px(10, 10));
  e->frame(frame_time);
  EXPECT_NEAR(axis(), -0.9f, 1e-5) << "back toward 0 at returnToCentreSpeed";
  for (int i = 0; i < 50; ++i) e->frame(frame_time);
  EXPECT_FLOAT_EQ(axis(), 0);

  // Right held while left is let go: right keeps the axis.
  pointer(*e, Kind::down, px(10, 10), 1);
  pointer(*e, Kind::down, px(310, 10), 2);
  e->frame(frame_time);
  pointer(*e, Kind::up, px(10, 10), 1);
  for (int i = 0; i < 60; ++i) e->frame(frame_time);
  EXPECT_FLOAT_EQ(axis(), 1);

  // Hidden while held: it lets go of the axis.
  right->object().set_active(false);
  EXPECT_FLOAT_EQ(axis(), 0);
  EXPECT_FALSE(right->held());
}
