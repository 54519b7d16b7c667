// The confirm dialog: it covers the screen, says what will be deleted, and acts only on confirm.
#include <gtest/gtest.h>

#include "engine/input/keys.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/screen/ConfirmPanel.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// A screen with a button behind the dialog (key B opens a second dialog, so a press is visible)
// and the dialog itself, whose confirm opens a third.
struct ConfirmScreen : ::testing::Test {
  GameWorld w;
  void SetUp() override {
    // Behind is stretched over the whole canvas, so the dialog has it underneath wherever it is
    // touched. Pressed and Confirmed are copies of the same panel used as markers: whether one is
    // open tells whether the action aimed at it has run.
    w.spawn(R"({"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Behind", "layer": "UI", "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
        {"type": "Image", "sprite": null},
        {"type": "Button", "keys": ["b"],
         "on_click": [{"target": "Canvas/Pressed", "component": "ConfirmPanel", "operation": "Open"}]}]},
      {"template": "ConfirmPanel", "name": "Pressed"},
      {"template": "ConfirmPanel", "name": "Confirmed"},
      {"template": "ConfirmPanel", "name": "Dialog", "components": [{"type": "ConfirmPanel",
        "warning": "This deletes everything.",
        "on_confirm": [{"target": "Canvas/Confirmed", "component": "ConfirmPanel", "operation": "Open"}]}]}]})");
    w.frame();
  }
  game::ConfirmPanel& panel(const std::string& name) { return w.get<game::ConfirmPanel>("Canvas/" + name); }
  // Press and release each get a frame, so a button that acts on either edge has had its chance
  // when this returns.
  void tap_key(eng::Key k) {
    w.engine->input().key_event(k, true);
    w.frame();
    w.engine->input().key_event(k, false);
    w.frame();
  }
};

TEST_F(ConfirmScreen, StartsClosedAndShowsItsWarningWhenOpened) {
  EXPECT_FALSE(panel("Dialog").is_open());
  panel("Dialog").Open();
  w.frame();
  EXPECT_TRUE(panel("Dialog").is_open());
  EXPECT_EQ(w.get<eng::Text>("Canvas/Dialog/Frame/Warning").text, "This deletes everything.");
  EXPECT_EQ(w.get<eng::Text>("Canvas/Dialog/Frame/Confirm/Text").text, "Delete");
}

TEST_F(ConfirmScreen, CancelAndEscapeCloseWithoutActing) {
  // The second round opens the dialog that the first one closed, so closing must also leave it fit
  // to open again.
  for (bool by_key : {false, true}) {
    panel("Dialog").Open();
    w.frame();
    if (by_key)
      tap_key(eng::Key::escape);
    else
      ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Dialog/Frame/Cancel")));
    w.frame();
    EXPECT_FALSE(panel("Dialog").is_open()) << "by key: " << by_key;
    EXPECT_FALSE(panel("Confirmed").is_open()) << "by key: " << by_key;
  }
}

TEST_F(ConfirmScreen, ConfirmClosesThenActsOnce) {
  panel("Dialog").Open();
  w.frame();
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Dialog/Frame/Confirm")));
  EXPECT_FALSE(panel("Dialog").is_open());
  EXPECT_TRUE(panel("Confirmed").is_open());
  // Closes the marker again; were the action to run twice, the stray Confirm would reopen it and
  // the last check would fail.
  panel("Confirmed").Cancel();
  panel("Dialog").Confirm();  // closed: a stray call does nothing
  EXPECT_FALSE(panel("Confirmed").is_open());
}

TEST_F(ConfirmScreen, WhileOpenTheScreenBehindTakesNoKeyOrTap) {
  panel("Dialog").Open();
  w.frame();
  tap_key(eng::Key::b);
  EXPECT_FALSE(panel("Pressed").is_open()) << "the dialog covers the button behind it";
  gametest::pointer_at(*w.engine, w.find("Canvas/Behind"), eng::PointerEvent::Kind::down);
  w.frame();
  gametest::pointer_at(*w.engine, w.find("Canvas/Behind"), eng::PointerEvent::Kind::up);
  w.frame();
  EXPECT_FALSE(panel("Pressed").is_open()) << "nor a tap";
  // With the dialog gone the same key reaches the button, which proves that the earlier checks
  // passed because of the open dialog and not because the button does nothing.
  panel("Dialog").Cancel();
  w.frame();
  tap_key(eng::Key::b);
  EXPECT_TRUE(panel("Pressed").is_open());
}

TEST_F(ConfirmScreen, AskRunsItsActionOnlyOnConfirm) {
  int runs = 0;
  panel("Dialog").ask("Reset the stats?", [&] { ++runs; });
  w.frame();
  EXPECT_EQ(w.get<eng::Text>("Canvas/Dialog/Frame/Warning").text, "Reset the stats?");
  // Cancel drops the action given to ask, so opening the panel by hand and confirming it does not
  // run the action, and the count stays 0.
  panel("Dialog").Cancel();
  panel("Dialog").Open();
  panel("Dialog").Confirm();
  EXPECT_EQ(runs, 0) << "a cancelled question forgets its action";
  panel("Dialog").ask("Reset the stats?", [&] { ++runs; });
  panel("Dialog").Confirm();
  // The first Confirm closed the panel, so this second one is a stray call and the count stays at
  // 1.
  panel("Dialog").Confirm();
  EXPECT_EQ(runs, 1);
}

}  // namespace
