// Labels on the pill buttons as a player reads them ("Watch last", "Watch best" and "Share best" on
// the stats screen and under the game-over panel, the share panel's buttons): on a wide window, an
// upright one and a phone's landscape drawable, each fits between the round ends of its button,
// and on the stats screen the buttons stay clear of each other and of what stands beside them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "tests/game/game_world.hpp"
#include "tests/game/screen/drawn_text.hpp"

namespace {

struct Window {
  int w, h;
};
const Window windows[] = {{1280, 720}, {720, 1280}, {2401, 1081}};
const char* const buttons[] = {"WatchLast", "WatchBest", "ShareBest"};

// The buttons' pill (shp_btn_blue) is 96 wide with round ends of radius 13, stretched with the
// button: a label must fit in the straight part between them.
constexpr float round_end = 13.f / 96.f;

bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class PillLabels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  eng::UiRect on_screen(const std::string& path) { return w.get<eng::RectTransform>(path).screen_rect(); }
  void expect_labels_fit(const std::string& bar, const std::vector<std::string>& names = {buttons, buttons + 3}) {
    for (const std::string& b : names) {
      const std::string path = bar + b;
      const eng::UiRect r = on_screen(path);
      const float label = gametest::drawn_width(w.find(path + "/Text"));
      EXPECT_GT(label, 0) << b;
      EXPECT_LE(label, r.w * (1 - 2 * round_end)) << b << ": the label (" << label << " px) runs into the button's round ends";
    }
  }

  gametest::GameWorld w;
};

TEST_F(PillLabels, OnTheStatsScreenTheLabelsFitAndTheButtonsKeepClearOfTheReset) {
  const std::string panel = "Canvas/Content/StatsPage/StatsPanel/";
  for (const Window win : windows) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    w.engine->ui().set_screen_size(win.w, win.h);
    w.engine->load_scene("Stats");
    w.frame();
    expect_labels_fit(panel + "WatchBar/");
    std::vector<std::string> parts = {panel + "ResetMoney", panel + "LvlPoints", panel + "Best"};
    for (const char* b : buttons) parts.push_back(panel + "WatchBar/" + b);
    const eng::UiRect frame = on_screen("Canvas/Content/StatsPage/StatsPanel");
    for (size_t i = 0; i < parts.size(); ++i) {
      const eng::UiRect r = on_screen(parts[i]);
      EXPECT_GE(r.x, frame.x) << parts[i];
      EXPECT_LE(r.x + r.w, frame.x + frame.w) << parts[i];
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(overlap(r, on_screen(parts[j]))) << parts[i] << " and " << parts[j];
    }
  }
}

TEST_F(PillLabels, UnderTheGameOverPanelTheLabelsFit) {
  w.spawn(gametest::hero_world("}"));
  w.spawn_template("RunCanvas");
  w.frame();
  w.find("Canvas/GameOver").set_active(true);
  for (const Window win : windows) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    w.engine->ui().set_screen_size(win.w, win.h);
    w.frame();
    expect_labels_fit("Canvas/GameOver/WatchBar/");
  }
}

// The share panel's buttons are the same pills.
TEST_F(PillLabels, TheSharePanelsLabelsFitToo) {
  w.spawn_template("SharePanel");
  for (const Window win : windows) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    w.engine->ui().set_screen_size(win.w, win.h);
    w.frame();
    expect_labels_fit("SharePanel/Frame/", {"CopyPath", "OpenFolder", "Close"});
  }
}

}  // namespace
