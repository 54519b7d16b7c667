// The arena's controls follow the stored hand (the walk arrows under one thumb, the actions under
// the other) and show the dash and the energy bar only once the dash is bought, as the run does.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "tests/support/scene_world.hpp"

namespace {

TEST(ArenaControls, FollowTheHandAndShowTheDashOnlyWhenBought) {
  struct Case {
    int right, dash;
  };
  for (const Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    testsupport::SceneWorld w;
    w.prefs().set(game::keys::ControlsRight, c.right);
    w.prefs().set(game::keys::ControlsLeft, 1 - c.right);
    w.prefs().set(game::keys::DashUnlock, c.dash);
    w.load("Arena");
    w.run(0.2);
    const std::string at = "ControlsRight " + std::to_string(c.right) + ", DashUnlock " + std::to_string(c.dash);
    auto rect = [&](const char* b) { return w.get<eng::RectTransform>(std::string("Canvas/Controls/") + b).rect(); };
    const float mid = w.find("Canvas").get_component<eng::Canvas>()->size().x / 2;
    const bool right = c.right == 1;
    EXPECT_EQ(rect("Up").x > mid, right) << at << ": jump on the hand's side";
    EXPECT_EQ(rect("Down").x > mid, right) << at;
    EXPECT_EQ(rect("LeftButton").x > mid, !right) << at << ": the arrows on the other";
    EXPECT_LT(rect("LeftButton").x, rect("RightButton").x) << at << ": the left arrow on the left";

    EXPECT_EQ(w.shown("Canvas/Controls/Dash") || w.shown("Canvas/Controls/DashDisabled"), c.dash == 1) << at;
    EXPECT_EQ(w.shown("Canvas/Controls/EnergyBar"), c.dash == 1) << at;
    EXPECT_TRUE(w.shown("Canvas/Controls/HealthBar")) << at;
    if (c.dash == 0) {
      EXPECT_EQ(w.get<eng::RectTransform>("Canvas/Controls/HealthBar").anchored_position,
                w.get<eng::RectTransform>("Canvas/Controls/EnergyBar").anchored_position)
          << "the health bar in the top corner";
    }
  }
}

}  // namespace
