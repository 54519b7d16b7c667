/*
 * Checks view arithmetic: world to screen and back for Camera, the choice of the main camera, and
 * the bounds of a transformed sprite. World y points up and screen y points down, so vertical
 * offsets change sign between the two. The visible height is fixed by half_height; the width
 * follows the aspect ratio.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/render_test_support.hpp"

using eng::Vec2;

namespace {
void expect_near(Vec2 a, Vec2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}
}  // namespace

TEST(Camera, MapsWorldToScreenKeepingTheVisibleHeight) {
  rendertest::ContentDir content;
  auto e = content.engine();
  auto& o = e->scene()->create_object("Main Camera");
  o.set_position({100, 50});
  auto& cam = o.add_component<eng::Camera>();

  // Pixels per unit are the screen height over 360, so 2 at 1280 × 720: (110, 60) lies 10 units
  // right of and above the camera, giving 640 + 20 and 360 - 20. At 1080 × 1920 the half width is
  // 180 * 1080 / 1920 = 101.25.
  struct Case {
    int w, h;
    Vec2 world, screen;
  };
  // 16:9 landscape shows 640 × 360 units; a tall phone in portrait still shows 360 units of height.
  const Case cases[] = {
      {1280, 720, {100, 50}, {640, 360}},
      {1280, 720, {100 - 320, 50 + 180}, {0, 0}},
      {1280, 720, {100 + 320, 50 - 180}, {1280, 720}},
      {1280, 720, {110, 60}, {660, 340}},
      {1080, 1920, {100, 50}, {540, 960}},
      {1080, 1920, {100 - 101.25f, 50 + 180}, {0, 0}},
      {1080, 1920, {100 + 101.25f, 50 - 180}, {1080, 1920}},
      {1080, 1920, {103, 47}, {540 + 3 * 1920 / 360.f, 960 + 3 * 1920 / 360.f}},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    expect_near(cam.world_to_screen(c.world, c.w, c.h), c.screen, what + " world to screen");
    expect_near(cam.screen_to_world(c.screen, c.w, c.h), c.world, what + " screen to world");
  }
  expect_near(cam.half_extents(1280, 720), {320, 180}, "16:9 view");
  expect_near(cam.half_extents(1080, 1920), {101.25f, 180}, "9:16 view");
  // 720 pixels now cover 180 units, so a unit is 4 pixels and 10 units give 40.
  cam.half_height = 90;
  expect_near(cam.world_to_screen({110, 60}, 1280, 720), {680, 320}, "zoomed in twice");
}

TEST(Camera, MainIsTheFirstActiveEnabledCamera) {
  rendertest::ContentDir content;
  auto e = content.engine();
  eng::Scene& s = *e->scene();
  EXPECT_EQ(eng::Camera::main(s), nullptr);
  auto& a = s.create_object("A").add_component<eng::Camera>();
  auto& b = s.create_object("B").add_component<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(s), &a);
  a.set_enabled(false);
  EXPECT_EQ(eng::Camera::main(s), &b);
  a.set_enabled(true);
  a.object().set_active(false);
  EXPECT_EQ(eng::Camera::main(s), &b);
}

TEST(SpriteBounds, FollowPivotScaleFlipAndRotation) {
  rendertest::ContentDir content;
  content.sprite("wide", 80, 40, {255, 255, 255});  // 20 × 10 units
  auto e = content.engine();
  auto& o = e->scene()->create_object("S");
  auto& sr = o.add_component<eng::SpriteRenderer>();
  ASSERT_TRUE(sr.set_sprite("wide"));
  sr.pivot = {0, 0};
  o.set_position({10, 5});
  o.set_local_scale({2, 1});
  struct Case {
    bool flip;
    float rotation;
    Vec2 min, max;
  };
  // Scaled to 40 × 10 units, the box starts at the pivot (10, 5). Flipping mirrors it about the
  // pivot, to x = 10 - 40 = -30; turning it 90 degrees counterclockwise sends the width up and the
  // height left.
  const Case cases[] = {
      {false, 0, {10, 5}, {50, 15}},
      {true, 0, {-30, 5}, {10, 15}},
      {false, 90, {0, 5}, {10, 45}},
  };
  for (const Case& c : cases) {
    sr.flip_x = c.flip;
    o.set_rotation(c.rotation);
    const eng::Bounds b = sr.bounds();
    expect_near(b.min, c.min, "min");
    expect_near(b.max, c.max, "max");
  }
}
