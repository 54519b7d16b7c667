// The run screen's canvas: the stored control layout, its two layout buttons and the start button.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/game_world.hpp"

namespace {

using eng::Vec2;
using gametest::GameWorld;

// Checks how the run canvas turns the saved layout choice into button positions, tints and saved
// keys, and which controls each screen shows. A world is filled with the hero first and the canvas
// second, then stepped one frame, after which the tests compare rects with the two layout tables
// or read the save back. Input reaches the canvas in three ways: direct method calls, clicks
// through the UI, and key events followed by frames. Tests that need a different save write it
// into a world of their own before spawning anything, because the canvas reads the keys as it
// starts.
constexpr eng::Color highlight{0.062f, 1, 0.909f, 1};
constexpr eng::Color white{1, 1, 1, 1};

// One row of a layout table. The anchor is expected as both anchor_min and anchor_max, so a button
// hangs from a single point of the canvas and the position is its offset from there.
struct Place {
  const char* button;
  Vec2 anchor;
  Vec2 position;
};
// The layout on a wide window: one row in the strip of earth under the hero, a button and its greyed
// twin always in the same place, the attacks on the dash's side.
const Place right_handed[] = {
    {"Up", {1, 0}, {-18, 2}},  {"UpDisabled", {1, 0}, {-18, 2}}, {"Down", {1, 0}, {-50, 2}},
    {"DownDisabled", {1, 0}, {-50, 2}}, {"Dash", {0, 0}, {18, 2}},  {"DashDisabled", {0, 0}, {18, 2}},
    {"Cast", {0, 0}, {50, 2}}, {"CastAir", {0, 0}, {50, 2}},     {"Skill", {0, 0}, {82, 2}},
};
// The mirror image of the table above: anchor x swaps between 0 and 1 and the x offset changes
// sign, so Up goes from {1, 0}, -18 to {0, 0}, 18. Neighbours are 32 apart, which leaves a gap of
// 4 between buttons 28 wide. A change to one table needs the same change in the other.
const Place left_handed[] = {
    {"Up", {0, 0}, {18, 2}},    {"UpDisabled", {0, 0}, {18, 2}}, {"Down", {0, 0}, {50, 2}},
    {"DownDisabled", {0, 0}, {50, 2}}, {"Dash", {1, 0}, {-18, 2}}, {"DashDisabled", {1, 0}, {-18, 2}},
    {"Cast", {1, 0}, {-50, 2}}, {"CastAir", {1, 0}, {-50, 2}},   {"Skill", {1, 0}, {-82, 2}},
};

// Nothing is spawned until a test calls open(), and canvas stays null until then.
class RunCanvas : public ::testing::Test {
 protected:
  // The run screen as the scene has it: the hero (its buttons call it) and the canvas template.
  void open(void (*before)(eng::PrefStore&) = nullptr) {
    if (before) before(w.engine->prefs());
    w.spawn(gametest::hero_world("}"));
    w.spawn_template("RunCanvas");
    canvas = &w.get<game::CanvasButtons>("Canvas");
    // The layout is in place only after the canvas has had a frame, so every test may check it
    // right after open().
    w.frame();
  }

  // Taking the array by reference keeps its length, so the loop covers every row of whichever
  // table is passed.
  template <size_t N>
  void expect_layout(const Place (&table)[N], const char* which) {
    for (const Place& p : table) {
      auto& r = w.get<eng::RectTransform>(std::string("Canvas/") + p.button);
      EXPECT_EQ(r.anchor_min, p.anchor) << which << " " << p.button;
      EXPECT_EQ(r.anchor_max, p.anchor) << which << " " << p.button;
      EXPECT_EQ(r.anchored_position, p.position) << which << " " << p.button;
      // The extra parentheses keep the macro from splitting its arguments at the comma inside the
      // braces.
      EXPECT_EQ(r.size, (Vec2{28, 28})) << p.button;
    }
  }
  eng::Color tint_of(const char* layout_button) {
    return w.get<eng::Image>(std::string("Canvas/Settings/Frame/") + layout_button).color;
  }
  // The fallback of -1 tells a key that was never stored from one stored as 0.
  int key(const eng::IntKey& k) { return w.engine->prefs().get(k, -1); }
  // An object counts as shown only if its parents are active too, so hiding Canvas/Menu also hides
  // Canvas/Menu/Start.
  bool shown(const std::string& path) { return w.find(path).active_in_hierarchy(); }

  GameWorld w;
  game::CanvasButtons* canvas = nullptr;
};

TEST_F(RunCanvas, IsTheTaggedCanvas) {
  open();
  EXPECT_EQ(w.scene().find_with_tag("Canvas"), &w.find("Canvas"));
  EXPECT_EQ(w.find("Canvas").name(), "Canvas");
}

TEST_F(RunCanvas, FreshSaveStartsLeftHandedAndStoresIt) {
  open();
  expect_layout(left_handed, "left-handed");
  EXPECT_EQ(key(game::keys::ControlsLeft), 1);
  EXPECT_EQ(key(game::keys::ControlsRight), 0);
  // Missing keys read as 0, and the copies are not refreshed when the default is stored: the save
  // now says left 1 while the field still says 0.
  EXPECT_EQ(canvas->ControlsLeftInt, 0) << "the copies hold what the save had";
  EXPECT_EQ(canvas->ControlsRightInt, 0);
  EXPECT_EQ(tint_of("ControlsLeft"), highlight);
  EXPECT_EQ(tint_of("ControlsRight"), white);
}

TEST_F(RunCanvas, LayoutButtonsMoveTheSixButtonsAndTintTheChoice) {
  open();
  canvas->SetControlsRight();
  // The opening menu is still up and the buttons are hidden, yet their rects must already have
  // moved. The greyed twins and attack buttons are compared as well.
  expect_layout(right_handed, "right-handed");
  EXPECT_EQ(key(game::keys::ControlsRight), 1);
  EXPECT_EQ(key(game::keys::ControlsLeft), 0);
  EXPECT_EQ(tint_of("ControlsRight"), highlight);
  EXPECT_EQ(tint_of("ControlsLeft"), white);

  // Going back shows that the second choice also clears the first one's key and tint.
  canvas->SetControlsLeft();
  expect_layout(left_handed, "left-handed");
  EXPECT_EQ(key(game::keys::ControlsLeft), 1);
  EXPECT_EQ(key(game::keys::ControlsRight), 0);
  EXPECT_EQ(tint_of("ControlsLeft"), highlight);
  EXPECT_EQ(tint_of("ControlsRight"), white);
}

TEST_F(RunCanvas, RightHandedPutsJumpAndSlideBottomRightAndDashBottomLeftOnEitherWindow) {
  open();
  canvas->SetControlsRight();
  struct Window {
    int w, h;
    bool upright;
  };
  // Turning the window places the buttons again, for its shape.
  for (const Window win : {Window{1280, 720, false}, Window{720, 1280, true}, Window{1280, 720, false}}) {
    // The new size takes effect on the next frame, so the rects are read after it. The last window
    // repeats the first to cover turning back from upright to wide.
    w.engine->ui().set_screen_size(win.w, win.h);
    w.frame();
    const Vec2 size = w.find("Canvas").get_component<eng::Canvas>()->size();
    const eng::UiRect up = w.get<eng::RectTransform>("Canvas/Up").rect();
    const eng::UiRect down = w.get<eng::RectTransform>("Canvas/Down").rect();
    const eng::UiRect dash = w.get<eng::RectTransform>("Canvas/Dash").rect();
    const std::string at = std::to_string(win.w) + "x" + std::to_string(win.h);
    // The x of a rect is its left edge, so passing the middle puts the whole button in the right
    // half.
    EXPECT_GT(up.x, size.x / 2) << at;
    EXPECT_GT(down.x, size.x / 2) << at;
    if (win.upright) {
      // Canvas y grows upwards: the lower edge of jump must be at or over the upper edge of slide.
      EXPECT_GE(up.y, down.y + down.h) << at << ": jump above slide";
      EXPECT_EQ(up.x, down.x) << at;
    } else {
      EXPECT_GE(up.x, down.x + down.w) << at << ": jump in the corner, slide beside it";
      EXPECT_EQ(up.y, down.y) << at;
    }
    EXPECT_LE(up.x + up.w, size.x) << at << ": on screen";
    EXPECT_GE(down.y, 0) << at << ": on screen";
    EXPECT_LT(dash.x + dash.w, size.x / 2) << at;
    // Rects are in canvas units and the scale turns them into pixels. A button 28 units wide needs
    // a scale of about 3.57 to reach 100 pixels.
    EXPECT_GE(up.w * w.find("Canvas").get_component<eng::Canvas>()->scale(), win.upright ? 96.f : 100.f)
        << at << ": pixels across";
  }
}

TEST_F(RunCanvas, StoredChoiceIsAppliedAtStart) {
  struct Case {
    int left, right;  // -1: no key
    bool right_handed;
  };
  // Right-handed needs the right key at 1 and the left key not at 1. Both at 1, both at 0 and both
  // missing all fall back to left-handed.
  const Case cases[] = {{0, 1, true}, {1, 0, false}, {1, 1, false}, {0, 0, false}, {-1, 1, true}, {-1, -1, false}};
  for (const Case& c : cases) {
    GameWorld fresh;
    // A value of -1 skips the write, so the key is really absent instead of holding an odd number.
    if (c.left >= 0) fresh.engine->prefs().set<int>(game::keys::ControlsLeft, c.left);
    if (c.right >= 0) fresh.engine->prefs().set<int>(game::keys::ControlsRight, c.right);
    fresh.spawn(gametest::hero_world("}"));
    fresh.spawn_template("RunCanvas");
    fresh.frame();
    const Vec2 up = fresh.get<eng::RectTransform>("Canvas/Up").anchor_min;
    EXPECT_EQ(up, (c.right_handed ? Vec2{1, 0} : Vec2{0, 0})) << "keys " << c.left << " " << c.right;
    // Whatever the save held, it ends with exactly one key at 1: {1, 1} becomes left 1 and right
    // 0, and {-1, 1} gains a left key of 0.
    EXPECT_EQ(fresh.engine->prefs().get<int>(game::keys::ControlsRight, -1), c.right_handed ? 1 : 0);
    EXPECT_EQ(fresh.engine->prefs().get<int>(game::keys::ControlsLeft, -1), c.right_handed ? 0 : 1);
  }
}

TEST_F(RunCanvas, OpeningMenuHidesTheRunControls) {
  open();
  for (const char* hidden : {"Canvas/Up", "Canvas/Down", "Canvas/Dash", "Canvas/UpDisabled", "Canvas/DownDisabled",
                             "Canvas/DashDisabled", "Canvas/EnergyBar", "Canvas/Pause", "Canvas/Settings",
                             "Canvas/BlockingPanel", "Canvas/RevivePanel", "Canvas/GameOver", "Canvas/FlashOnRevive"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  EXPECT_TRUE(shown("Canvas/Menu/Start"));
  EXPECT_FALSE(w.get<game::PlatformerCharacter2D>("Character").StartRun);
}

TEST_F(RunCanvas, StartShowsTheRunControlsAndTheDashOnlyWhenBought) {
  for (int dash_unlock : {0, 1}) {
    GameWorld fresh;
    // Must come before the spawn, because the canvas copies this key into its own DashUnlock,
    // checked at the end.
    fresh.engine->prefs().set<int>(game::keys::DashUnlock, dash_unlock);
    fresh.spawn(gametest::hero_world("}"));
    fresh.spawn_template("RunCanvas");
    fresh.frame();
    fresh.get<game::CanvasButtons>("Canvas").StartRun();
    auto visible = [&](const char* p) { return fresh.find(p).active_in_hierarchy(); };
    EXPECT_TRUE(fresh.get<game::PlatformerCharacter2D>("Character").StartRun);
    EXPECT_FALSE(visible("Canvas/Menu"));
    EXPECT_TRUE(visible("Canvas/Up"));
    EXPECT_TRUE(visible("Canvas/Down"));
    EXPECT_TRUE(visible("Canvas/Pause"));
    EXPECT_EQ(visible("Canvas/Dash"), dash_unlock == 1) << "DashUnlock " << dash_unlock;
    EXPECT_EQ(visible("Canvas/EnergyBar"), dash_unlock == 1) << "the energy feeds only the dash";
    // Hidden in both passes: a dash that was not bought shows no greyed button either.
    EXPECT_FALSE(visible("Canvas/DashDisabled")) << "DashUnlock " << dash_unlock;
    EXPECT_EQ(fresh.get<game::CanvasButtons>("Canvas").DashUnlock, dash_unlock);
  }
}

TEST_F(RunCanvas, EnterStartsTheRunAndSpaceThenJumps) {
  open();
  auto& hero = w.get<game::PlatformerCharacter2D>("Character");
  w.run(0.5);  // the hero settles on the ground
  ASSERT_TRUE(hero.m_Grounded);

  // Before the start the jump button is hidden, so its key is dead.
  w.engine->input().key_event(eng::Key::space, true);
  w.frame();
  w.engine->input().key_event(eng::Key::space, false);
  // A few more frames after the release, so that a late jump would be noticed too.
  w.run(0.1);
  EXPECT_TRUE(hero.m_Grounded);
  EXPECT_LE(w.get<eng::Rigidbody2D>("Character").velocity().y, 1.f);

  w.engine->input().key_event(eng::Key::enter, true);
  w.frame();
  w.engine->input().key_event(eng::Key::enter, false);
  w.frame();
  EXPECT_TRUE(hero.StartRun);
  EXPECT_FALSE(shown("Canvas/Menu"));
  w.run(0.3);

  w.engine->input().key_event(eng::Key::space, true);
  w.frame();
  w.engine->input().key_event(eng::Key::space, false);
  // Three frames at 60 a second, early enough to catch the hero still rising fast.
  w.run(0.05);
  EXPECT_GT(w.get<eng::Rigidbody2D>("Character").velocity().y, 100.f) << "the jump key reaches Jump";
}

TEST_F(RunCanvas, SettingsPanelOffersTheTwoLayouts) {
  open();
  eng::Ui& ui = w.engine->ui();
  // These clicks go through the buttons' own handlers, where the earlier layout test calls the
  // canvas directly. A refused click ends the test, since each later step depends on the panel it
  // opens.
  ASSERT_TRUE(ui.click(w.find("Canvas/Menu/SettingsButton")));
  EXPECT_TRUE(shown("Canvas/Settings"));
  EXPECT_FALSE(shown("Canvas/Menu"));

  ASSERT_TRUE(ui.click(w.find("Canvas/Settings/Frame/ControlsRight")));
  expect_layout(right_handed, "right-handed");
  EXPECT_EQ(key(game::keys::ControlsRight), 1);
  ASSERT_TRUE(ui.click(w.find("Canvas/Settings/Frame/ControlsLeft")));
  expect_layout(left_handed, "left-handed");
  EXPECT_EQ(key(game::keys::ControlsLeft), 1);

  ASSERT_TRUE(ui.click(w.find("Canvas/Settings/Frame/Back")));
  EXPECT_FALSE(shown("Canvas/Settings"));
  EXPECT_TRUE(shown("Canvas/Menu"));
}

TEST_F(RunCanvas, GreyedTwinsShareTheLookButTakeNoInput) {
  open();
  for (const char* twin : {"UpDisabled", "DownDisabled", "DashDisabled"}) {
    const std::string path = std::string("Canvas/") + twin;
    // Cuts the 8 letters of the suffix, so "Canvas/UpDisabled" gives "Canvas/Up".
    const std::string usable = path.substr(0, path.size() - std::string("Disabled").size());
    auto& b = w.get<eng::Button>(path);
    // Three separate ways for input to get in are ruled out: the button's own state, its keys and
    // its click handlers.
    EXPECT_FALSE(b.interactable()) << twin;
    EXPECT_TRUE(b.keys.empty()) << twin;
    EXPECT_TRUE(b.on_click.empty()) << twin;
    EXPECT_EQ(w.get<eng::Image>(path).sprite.name, w.get<eng::Image>(usable).sprite.name) << twin;
  }
}

}  // namespace
