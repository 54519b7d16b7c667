// The on-screen controls never hide the hero or the course ahead of it: on a wide and an upright
// window, for either hand, every control shown is projected from the window into the world and
// must miss the hero as drawn and the band of course it runs into (the next 3 s at the base speed,
// from the ground up to what it can meet in the air). The run is checked on every frame of a run
// with jumps; the arena with the hero at either wall and in the middle, and its den.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/axis_touch_button.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/run/CanvasButtons.hpp"
#include "tests/support/scene_world.hpp"

namespace {

using eng::Bounds;
using eng::Vec2;

constexpr float ahead_units = 375;  // 3 s at 125 units/s
constexpr float course_height = 150;  // the ground up to the highest hazard the hero meets (storm clouds)
constexpr float ground_y = 0;

struct Case {
  int w, h;
  bool right_handed;
};

std::string name_of(const ::testing::TestParamInfo<Case>& i) {
  return std::to_string(i.param.w) + "x" + std::to_string(i.param.h) + (i.param.right_handed ? "Right" : "Left");
}

const Case cases[] = {{1280, 720, false}, {1280, 720, true}, {720, 1280, false}, {720, 1280, true},
                      {1080, 2340, true}, {1024, 768, false}, {2340, 1080, true}};

bool overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string str(const Bounds& b) {
  return "(" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + ") … (" + std::to_string(b.max.x) + ", " +
         std::to_string(b.max.y) + ")";
}

struct Control {
  std::string name;
  Bounds world;
};

class ControlsClear : public ::testing::TestWithParam<Case> {
 protected:
  void open(const char* scene) {
    const Case c = GetParam();
    w.engine->ui().set_screen_size(c.w, c.h);
    w.prefs().set(game::keys::TutorialIsFinished, 1);
    w.prefs().set(game::keys::ControlsRight, c.right_handed ? 1 : 0);
    w.prefs().set(game::keys::ControlsLeft, c.right_handed ? 0 : 1);
    w.prefs().set(game::keys::DashUnlock, 1);  // every button there is
    w.load(scene);
    w.run(0.5);
  }

  // Shows the attack buttons too (they come with upgrades), wherever they are in the canvas.
  void show_attacks(const std::string& root) {
    for (const char* b : {"Cast", "Skill"}) w.find(root + b).set_active(true);
  }

  // Every control shown, as the window's pixels it covers projected into the world.
  std::vector<Control> controls() {
    const Case c = GetParam();
    const eng::Camera* cam = eng::Camera::main(w.scene());
    EXPECT_NE(cam, nullptr);
    std::vector<Control> out;
    if (!cam) return out;
    for (const auto& o : w.scene().objects()) {
      if (!o->active_in_hierarchy()) continue;
      if (!o->get_component<eng::Button>() && !o->get_component<eng::AxisTouchButton>()) continue;
      const auto* rect = o->get_component<eng::RectTransform>();
      if (!rect || !rect->canvas()) continue;
      const eng::UiRect px = rect->screen_rect(c.w, c.h);
      const Vec2 a = cam->screen_to_world({px.x, px.y + px.h}, c.w, c.h);  // bottom-left
      const Vec2 b = cam->screen_to_world({px.x + px.w, px.y}, c.w, c.h);  // top-right
      out.push_back({o->name(), {a, b}});
    }
    return out;
  }

  Bounds hero() { return w.get<eng::SpriteRenderer>("Character").bounds(); }

  void expect_clear(const std::vector<Control>& shown, const Bounds& area, const std::string& what) {
    for (const Control& k : shown)
      EXPECT_FALSE(overlap(k.world, area)) << k.name << " at " << str(k.world) << " covers " << what << " at " << str(area)
                                           << " (t = " << w.now() << " s)";
  }

  testsupport::SceneWorld w;
};

TEST_P(ControlsClear, RunKeepsTheHeroAndTheNextThreeSecondsInTheOpen) {
  open("Game");
  w.get<game::CanvasButtons>("Canvas").StartRun();
  show_attacks("Canvas/");
  w.run(0.3);
  const auto shown = controls();
  ASSERT_GE(shown.size(), 5u) << "jump, slide, dash, leaf, knives and pause";

  auto& hero_controller = w.get<game::PlatformerCharacter2D>("Character");
  // Two seconds of running with a jump now and then: the camera lags behind a jump and a landing.
  float highest = 0;
  for (int f = 0; f < 120; ++f) {
    if (f % 45 == 10) hero_controller.Jump();
    w.frame();
    const Bounds h = hero();
    highest = std::max(highest, h.min.y);
    const std::vector<Control> now = controls();
    expect_clear(now, h, "the hero");
    const float x = w.find("Character").position().x;
    expect_clear(now, {{h.min.x, ground_y - 2}, {x + ahead_units, ground_y + course_height}}, "the course ahead");
    if (HasFailure()) return;
  }
  EXPECT_GT(highest, 30) << "the hero jumped";
}

TEST_P(ControlsClear, ArenaKeepsTheHeroTheDenAndTheFloorInTheOpen) {
  open("Arena");
  show_attacks("Canvas/Controls/");
  w.frame();
  const auto shown = controls();
  ASSERT_GE(shown.size(), 7u) << "the walk arrows, jump, slide, dash, leaf, knives and leave";
  const Bounds den = w.get<eng::SpriteRenderer>("Den").bounds();
  expect_clear(shown, den, "the den");

  const eng::Camera* cam = eng::Camera::main(w.scene());
  const Case c = GetParam();
  for (const float x : {-300.f, 0.f, 300.f}) {
    w.find("Character").set_position({x, 22});
    w.run(1.5);  // the camera has caught up
    const std::vector<Control> now = controls();
    expect_clear(now, hero(), "the hero at x = " + std::to_string(x));
    const Vec2 half = cam->half_extents(c.w, c.h);
    const float cx = cam->center().x;
    expect_clear(now, {{cx - half.x, ground_y - 2}, {cx + half.x, ground_y + course_height}}, "the floor in view");
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlsClear, ::testing::ValuesIn(cases), name_of);

}  // namespace
