// The pop-up window: it grows in on "PopUp" and shrinks out on "PopDown", its close button locked
// for the 0.35 s of each, and it can be opened again at once. Tested on a window of the shop hub.
#include <gtest/gtest.h>

#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui.hpp"
#include "game/shops/navigation/AnimatorScale.hpp"
#include "game/shops/navigation/PopUpWindowScript.hpp"
#include "tests/game/game_world.hpp"

namespace {

// The fixture opens the hub and drives one of its windows through its cycle by showing it,
// pressing or calling its close, and letting short stretches of time pass. The accessors look the
// objects up on each call, so the checks read the present state. Activating the window starts the
// opening, the close button unlocks when that is over, and closing ends with the window
// deactivated. The last test needs no scene: it asks AnimatorScale for its scale at chosen
// moments.
class ShopPopUp : public ::testing::Test {
 protected:
  void SetUp() override {
    w.engine->load_scene("MainShop");
    w.frame();
  }
  eng::GameObject& window() { return w.find("Canvas/Windows/MagnetPUW1"); }
  eng::Animator& anim() { return w.get<eng::Animator>("Canvas/Windows/MagnetPUW1/Frame"); }
  eng::Button& close() { return w.get<eng::Button>("Canvas/Windows/MagnetPUW1/Frame/Close"); }
  float scale() { return w.find("Canvas/Windows/MagnetPUW1/Frame").local_scale().x; }
  gametest::GameWorld w;
};

TEST_F(ShopPopUp, OpeningLocksTheCloseButtonFor035Seconds) {
  window().set_active(true);
  // Read before any frame runs: activation itself must set the trigger and lock the button, so
  // there is no moment in which a click could get through. The next frame moves the animator to
  // its opening state.
  EXPECT_TRUE(anim().get_trigger("PopUp"));
  EXPECT_FALSE(close().interactable());
  w.frame();
  EXPECT_EQ(anim().current_state(), "opening");
  EXPECT_LT(scale(), 1) << "grows in";
  w.run(0.30);
  EXPECT_FALSE(close().interactable()) << "still opening at 0.3 s";
  EXPECT_FALSE(w.engine->ui().click(w.find("Canvas/Windows/MagnetPUW1/Frame/Close")));
  // One frame plus 0.30 s was still short of 0.35 s; 0.07 s more brings it to at least 0.37 s, so
  // the two checks enclose the moment of unlocking.
  w.run(0.07);
  EXPECT_TRUE(close().interactable()) << "open after 0.35 s";
  EXPECT_EQ(anim().current_state(), "open");
  EXPECT_EQ(scale(), 1);
}

TEST_F(ShopPopUp, CloseSetsPopDownAtOnceAndDeactivatesTheWindow035SecondsLater) {
  window().set_active(true);
  // The button refuses clicks until the opening is over, so the wait has to exceed 0.35 s.
  w.run(0.4);
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Windows/MagnetPUW1/Frame/Close")));
  EXPECT_TRUE(anim().get_trigger("PopDown"));
  EXPECT_FALSE(close().interactable()) << "one press";
  w.frame();
  EXPECT_EQ(anim().current_state(), "closing");
  // The close is again checked from both sides: a frame and 0.28 s leave the window still active,
  // and a further 0.07 s ends it.
  w.run(0.28);
  EXPECT_TRUE(window().active_self()) << "still closing";
  EXPECT_LT(scale(), 1) << "shrinks out";
  w.run(0.07);
  EXPECT_FALSE(window().active_self());
}

TEST_F(ShopPopUp, ReopeningPlaysPopUpAgainAndLocksTheButtonAnew) {
  window().set_active(true);
  w.run(0.4);
  w.get<game::PopUpWindowScript>("Canvas/Windows/MagnetPUW1").Close();
  w.run(0.4);
  ASSERT_FALSE(window().active_self());
  window().set_active(true);
  // The second opening must behave like the first, with nothing left over from the earlier cycle:
  // trigger set, button locked, animator back in its opening state.
  EXPECT_TRUE(anim().get_trigger("PopUp"));
  EXPECT_FALSE(close().interactable());
  w.frame();
  EXPECT_EQ(anim().current_state(), "opening");
  w.run(0.3);
  EXPECT_FALSE(close().interactable());
  w.run(0.07);
  EXPECT_TRUE(close().interactable());
}

// A window hidden while it closes (its tab switched) and shown again must stay open: the close
// that was under way is over.
TEST_F(ShopPopUp, AWindowShownAgainWhileClosingIsNotShutByTheEarlierClose) {
  window().set_active(true);
  w.run(0.4);
  w.get<game::PopUpWindowScript>("Canvas/Windows/MagnetPUW1").Close();
  // The close is stopped 0.1 s into its 0.35 s. The full second that follows the reopening is well
  // past the time at which it would have shut the window.
  w.run(0.1);
  window().set_active(false);
  window().set_active(true);
  w.run(1);
  EXPECT_TRUE(window().active_self());
  EXPECT_TRUE(close().interactable());
}

// The window's own open button pressed again while it shrinks (still active): it grows back and
// stays open; the close under way is called off.
TEST_F(ShopPopUp, ItsOpenButtonPressedWhileItClosesOpensItAgain) {
  eng::Component* shop = w.find("Canvas/BonusesShop").get_component("BonusShop");
  ASSERT_NE(shop, nullptr);
  const eng::OperationInfo* open = shop->class_info().operation("OpenPUWMagnet");
  ASSERT_NE(open, nullptr);
  open->call(*shop);
  w.run(0.4);
  ASSERT_TRUE(window().active_self());
  w.get<game::PopUpWindowScript>("Canvas/Windows/MagnetPUW1").Close();
  w.run(0.2);
  ASSERT_TRUE(window().active_self()) << "still closing";
  open->call(*shop);
  EXPECT_TRUE(anim().get_trigger("PopUp"));
  EXPECT_FALSE(anim().get_trigger("PopDown"));
  EXPECT_FALSE(close().interactable()) << "locked while it grows again";
  w.run(1);
  EXPECT_TRUE(window().active_self()) << "the earlier close did not fire";
  EXPECT_TRUE(close().interactable());
  EXPECT_EQ(anim().current_state(), "open");
}

TEST(ShopPopUpMotion, GrowsWithAnOvershootAndShrinksBack) {
  game::AnimatorScale s;
  EXPECT_FLOAT_EQ(s.scale_for("opening", 0, 0.35f), s.closed_scale);
  // 0.25 s lies inside the 0.35 s opening; the scale must be above 1 there and exactly back at 1
  // by the end.
  EXPECT_GT(s.scale_for("opening", 0.25f, 0.35f), 1) << "overshoots before it settles";
  EXPECT_FLOAT_EQ(s.scale_for("opening", 0.35f, 0.35f), 1);
  EXPECT_FLOAT_EQ(s.scale_for("closing", 0, 0.35f), 1);
  EXPECT_FLOAT_EQ(s.scale_for("closing", 0.35f, 0.35f), s.closed_scale);
  // A state of length 0 must give 1 as well, so the length can't be used as a divisor unchecked.
  EXPECT_FLOAT_EQ(s.scale_for("open", 3, 0), 1);
  EXPECT_FLOAT_EQ(s.scale_for("pulse", 0, 0.8f), 1);
  // The peak comes at half of pulse_seconds, a setting of the object, and not at half of the 0.8 s
  // passed as the state's length.
  EXPECT_NEAR(s.scale_for("pulse", s.pulse_seconds / 2, 0.8f), 1 + s.pulse_amount, 1e-5);
}

}  // namespace
