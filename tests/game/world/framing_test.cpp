// The run framed on any window shape, as a player sees it once the run is under way: the hero is
// drawn big enough to read (on a phone held upright too), enough of the course ahead is in view to
// react to (three seconds at the base speed on a wide window, two and a quarter on a 4:3 one; on an
// upright one, where the width is the scarce side, a second and a half), the ground keeps its place in the lower part of the view,
// and the run screen's buttons stay big enough for a thumb on an upright phone.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/run/CanvasButtons.hpp"
#include "tests/support/scene_world.hpp"

namespace {

constexpr float base_speed = 125;  // units/s

struct Window {
  int w, h;
  float hero_px;        // the hero's least height on screen, pixels
  float ahead_seconds;  // the least course in view ahead of the hero's nose, seconds at the base speed
};

class RunFraming : public ::testing::TestWithParam<Window> {};

TEST_P(RunFraming, TheHeroReadsAndTheCourseAheadIsInView) {
  const Window win = GetParam();
  testsupport::SceneWorld w;
  w.engine->ui().set_screen_size(win.w, win.h);
  w.prefs().set(game::keys::TutorialIsFinished, 1);
  w.load("Game");
  w.run(0.5);
  w.get<game::CanvasButtons>("Canvas").StartRun();
  w.run(2);  // running: the camera trails the hero by its easing's lag
  const eng::Camera* cam = eng::Camera::main(w.scene());
  ASSERT_NE(cam, nullptr);
  const eng::Vec2 half = cam->half_extents(win.w, win.h);
  const float k = cam->pixels_per_unit(win.w, win.h);
  const eng::Bounds hero = w.get<eng::SpriteRenderer>("Character").bounds();
  const float hero_px = hero.size().y * k;
  const float ahead = cam->center().x + half.x - hero.max.x;
  const float behind = hero.min.x - (cam->center().x - half.x);
  EXPECT_GE(hero_px, win.hero_px) << "the hero's height on screen, pixels";
  EXPECT_GE(ahead, win.ahead_seconds * base_speed) << "units in view ahead of the hero";
  EXPECT_GT(behind, 40) << "the hero and a little behind it are in view";
  const float feet_above_bottom = hero.min.y - (cam->center().y - half.y);
  EXPECT_GT(feet_above_bottom, 30);
  EXPECT_LT(feet_above_bottom, 0.35f * 2 * half.y) << "the ground sits in the lower part of the view";
  EXPECT_LE(feet_above_bottom * k, win.h - 3 * hero_px) << "the hero and the air above it in view";

  // A thumb-sized jump button: at least 96 pixels across on a 720-pixel-wide upright window.
  const float scale = w.get<eng::Canvas>("Canvas").scale();
  const float button = w.get<eng::RectTransform>("Canvas/Up").size.x * scale;
  EXPECT_GE(button, win.w <= 720 ? 96.f : 64.f) << "pixels across";
}

INSTANTIATE_TEST_SUITE_P(Windows, RunFraming,
                         ::testing::Values(Window{1280, 720, 90, 3}, Window{720, 1280, 100, 1.5f},
                                           Window{1080, 2340, 150, 1.5f}, Window{1024, 768, 95, 2.25f},
                                           Window{2340, 1080, 135, 3}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

// The arena held upright: wide enough to see the enemies coming at the hero, the hero still big,
// and the view inside the arena's art (its walls' tops above, the earth below).
TEST(ArenaFraming, UprightShowsAFightNotASlot) {
  testsupport::SceneWorld w;
  const int sw = 720, sh = 1280;
  w.engine->ui().set_screen_size(sw, sh);
  w.load("Arena");
  w.run(1);
  const eng::Camera* cam = eng::Camera::main(w.scene());
  ASSERT_NE(cam, nullptr);
  const eng::Vec2 half = cam->half_extents(sw, sh);
  const float k = cam->pixels_per_unit(sw, sh);
  EXPECT_GE(2 * half.x, 330) << "units of the arena's width in view";
  EXPECT_GE(w.get<eng::SpriteRenderer>("Character").bounds().size().y * k, 95) << "the hero's height, pixels";
  EXPECT_LE(cam->center().y + half.y, w.get<eng::SpriteRenderer>("WallLeft").bounds().max.y) << "the walls reach the top";
  EXPECT_GE(cam->center().y - half.y, w.get<eng::SpriteRenderer>("Underground").bounds().min.y) << "earth to the bottom";
}

}  // namespace
