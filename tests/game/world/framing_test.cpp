// The run framed on any window shape: at least three seconds of course (375 units at the base
// speed) lie in view ahead of the hero, the ground keeps its place near the bottom, and the run
// screen's buttons stay big enough for a thumb on an upright phone.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "tests/support/scene_world.hpp"

namespace {

struct Window {
  int w, h;
};

class RunFraming : public ::testing::TestWithParam<Window> {};

TEST_P(RunFraming, ThreeSecondsAheadAndTheGroundNearTheBottom) {
  const Window win = GetParam();
  testsupport::SceneWorld w;
  w.engine->ui().set_screen_size(win.w, win.h);
  w.prefs().set(game::keys::TutorialIsFinished, 1);
  w.load("Game");
  w.run(0.5);
  const eng::Camera* cam = eng::Camera::main(w.scene());
  ASSERT_NE(cam, nullptr);
  const eng::Vec2 half = cam->half_extents(win.w, win.h);
  const eng::Vec2 hero = w.find("Character").position();
  const float ahead = cam->center().x + half.x - hero.x;
  const float behind = hero.x - (cam->center().x - half.x);
  EXPECT_GE(ahead, 375) << "units in view ahead of the hero";
  EXPECT_GT(behind, 20) << "the hero itself is in view";
  const float feet_above_bottom = hero.y - 22 - (cam->center().y - half.y);
  EXPECT_GT(feet_above_bottom, 30);
  EXPECT_LT(feet_above_bottom, 0.35f * 2 * half.y) << "the ground sits in the lower part of the view";

  // A thumb-sized jump button: at least 96 pixels across on a 720-pixel-wide upright window.
  const float scale = w.get<eng::Canvas>("Canvas").scale();
  const float button = w.get<eng::RectTransform>("Canvas/Up").size.x * scale;
  EXPECT_GE(button, win.w <= 720 ? 96.f : 64.f) << "pixels across";
}

INSTANTIATE_TEST_SUITE_P(Windows, RunFraming,
                         ::testing::Values(Window{1280, 720}, Window{720, 1280}, Window{1080, 2340}, Window{1024, 768},
                                           Window{2340, 1080}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

}  // namespace
