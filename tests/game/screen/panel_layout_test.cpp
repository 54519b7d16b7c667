// The run screen's panels as a player sees them on a wide and an upright window: each fits the
// screen and fills an upright one, the game-over title stands clear of its small buttons, and no
// two buttons of a panel overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "tests/game/game_world.hpp"

namespace {

struct Window {
  int w, h;
};
const Window windows[] = {{1280, 720}, {720, 1280}};

bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The run screen's canvas on a window of this size, with one panel open.
struct RunPanel {
  RunPanel(const char* panel, Window win) {
    w.engine->ui().set_screen_size(win.w, win.h);
    w.spawn(gametest::hero_world("}"));
    w.spawn_template("RunCanvas");
    w.frame();
    w.find(std::string("Canvas/") + panel).set_active(true);
    w.frame();
  }
  eng::UiRect on_screen(const std::string& path) { return w.get<eng::RectTransform>(path).screen_rect(); }
  // The buttons of a frame that are shown.
  std::vector<std::string> buttons(const std::string& frame) {
    std::vector<std::string> out;
    for (eng::GameObject* ch : w.find(frame).children())
      if (ch->active_in_hierarchy() && ch->get_component<eng::Button>()) out.push_back(frame + "/" + ch->name());
    return out;
  }
  gametest::GameWorld w;
};

std::string trace(const char* what, Window win) {
  return std::string(what) + " " + std::to_string(win.w) + "x" + std::to_string(win.h);
}

TEST(RunPanels, EachPanelFitsTheWindowAndFillsAnUprightOne) {
  for (const char* panel : {"RevivePanel", "GameOver", "PausePanel", "Settings", "SettingsFromPause"}) {
    for (const Window win : windows) {
      SCOPED_TRACE(trace(panel, win));
      RunPanel p(panel, win);
      const std::string frame = std::string("Canvas/") + panel + "/Frame";
      const eng::UiRect r = p.on_screen(frame);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, static_cast<float>(win.w));
      EXPECT_LE(r.y + r.h, static_cast<float>(win.h));
      if (win.h > win.w) {
        EXPECT_GE(r.w, 0.85f * static_cast<float>(win.w)) << "an upright panel uses the width";
      }
      const std::vector<std::string> bs = p.buttons(frame);
      ASSERT_FALSE(bs.empty());
      for (size_t i = 0; i < bs.size(); ++i)
        for (size_t j = i + 1; j < bs.size(); ++j)
          EXPECT_FALSE(overlap(p.on_screen(bs[i]), p.on_screen(bs[j]))) << bs[i] << " and " << bs[j];
    }
  }
}

// A greyed video button says why under it, in up to two lines on a plate: the note must not run
// under the panel's other buttons.
TEST(RunPanels, AGreyedVideoButtonsNoteStandsClearOfTheOtherButtons) {
  struct Note {
    const char* panel;
    const char* button;
  };
  for (const Note n : {Note{"RevivePanel", "ButtonAdd"}, Note{"GameOver", "X2Button"}}) {
    for (const Window win : windows) {
      SCOPED_TRACE(trace(n.panel, win));
      RunPanel p(n.panel, win);
      const std::string frame = std::string("Canvas/") + n.panel + "/Frame";
      const std::string own = frame + "/" + n.button;
      const eng::UiRect note = p.on_screen(own + "/WhyGreyed");
      for (const std::string& b : p.buttons(frame)) {
        if (b != own) {
          EXPECT_FALSE(overlap(note, p.on_screen(b))) << b;
        }
      }
    }
  }
}

TEST(RunPanels, GameOverKeepsItsSmallButtonsInARowBelowTheMainOnes) {
  for (const Window win : windows) {
    SCOPED_TRACE(trace("GameOver", win));
    RunPanel p("GameOver", win);
    const std::string f = "Canvas/GameOver/Frame/";
    const eng::UiRect title = p.on_screen(f + "Title");
    float main_bottom = 0;
    for (const char* b : {"ToMenu", "PlayAgain", "X2Button"}) {
      const eng::UiRect r = p.on_screen(f + b);
      main_bottom = std::max(main_bottom, r.y + r.h);  // y down
    }
    for (const char* b : {"ShareButton", "ShopButton", "SettingsButton"}) {
      const eng::UiRect r = p.on_screen(f + b);
      EXPECT_FALSE(overlap(r, title)) << b;
      EXPECT_GE(r.y, main_bottom) << b << " sits under Menu, Again and x2";
    }
  }
}

}  // namespace
