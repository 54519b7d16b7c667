// The balances a long-time player owns, as the menu, the shop hub, the dash tree and the game-over
// panel show them: six-digit crystals and coins, five-digit rubies and best distance, level 100.
// On a wide window, an upright one and a phone's landscape drawable each read-out ends before
// the icon or bar beside it (or the screen's edge), so no figure runs into the next.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/game_world.hpp"
#include "tests/game/screen/drawn_text.hpp"

namespace {

struct Window {
  int w, h;
};
const Window windows[] = {{1280, 720}, {720, 1280}, {2401, 1081}};

// A read-out and what stands to its right ("" for the screen's edge).
struct Beside {
  const char* readout;
  const char* next;
};

struct Screen {
  const char* scene;  // nullptr: the run canvas with its game-over panel open
  std::vector<Beside> rows;
};

class BalanceReadouts : public ::testing::TestWithParam<Screen> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_P(BalanceReadouts, EachFigureEndsBeforeWhatStandsBesideIt) {
  const Screen& s = GetParam();
  for (const Window win : windows) {
    SCOPED_TRACE(std::string(s.scene ? s.scene : "GameOver") + " " + std::to_string(win.w) + "x" +
                 std::to_string(win.h));
    gametest::GameWorld w;
    w.prefs().set<float>(game::keys::Crystals, 123456);
    w.prefs().set<float>(game::keys::Rubies, 12345);
    w.prefs().set<float>(game::keys::Coins, 123456);
    w.prefs().set<float>(game::keys::Score, 12345);
    w.prefs().set<int>(game::keys::Experience, 545000);
    w.engine->ui().set_screen_size(win.w, win.h);
    if (s.scene) {
      w.engine->load_scene(s.scene);
    } else {
      w.spawn(gametest::hero_world("}"));
      w.spawn_template("RunCanvas");
      w.frame();
      w.find("Canvas/GameOver").set_active(true);
    }
    w.frame();
    w.frame();
    for (const Beside& b : s.rows) {
      eng::GameObject& readout = w.find(b.readout);
      const auto& text = *readout.get_component<eng::Text>();
      ASSERT_EQ(text.alignment, eng::Text::Alignment::left) << b.readout;
      ASSERT_GE(text.text.size(), 3u) << b.readout << ": the balance is shown";
      const float end = readout.get_component<eng::RectTransform>()->screen_rect().x + gametest::drawn_width(readout);
      const float limit = *b.next ? w.get<eng::RectTransform>(b.next).screen_rect().x : static_cast<float>(win.w);
      EXPECT_LE(end, limit) << b.readout << " '" << text.text << "' runs into " << (*b.next ? b.next : "the edge");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BalanceReadouts,
    ::testing::Values(Screen{"Menu",
                             {{"MenuCanvas/Totals/Best/Value", "MenuCanvas/Totals/Level"},
                              {"MenuCanvas/Totals/Level/Value", "MenuCanvas/Totals/Crystals"},
                              {"MenuCanvas/Totals/Crystals/Value", "MenuCanvas/Totals/Rubies/Icon"},
                              {"MenuCanvas/Totals/Rubies/Value", "MenuCanvas/Totals/Coins/Icon"},
                              {"MenuCanvas/Totals/Coins/Value", ""}}},
                      Screen{"MainShop",
                             {{"Canvas/Crystals", "Canvas/RubyIcon"},
                              {"Canvas/Rubies", "Canvas/CoinIcon"},
                              {"Canvas/Coins", "Canvas/BestIcon"},
                              {"Canvas/Best", ""}}},
                      Screen{"dShop",
                             {{"Canvas/Rubies", "Canvas/CrystalIcon"},
                              {"Canvas/Crystals", "Canvas/BestIcon"},
                              {"Canvas/Best", ""}}},
                      Screen{nullptr, {{"Canvas/GameOver/Frame/Level/LevelText", "Canvas/GameOver/Frame/Level/LevelBar"}}}));

}  // namespace
