// Every shop screen and the stats screen have their way back in one place: the same control at the
// top left, the same size and look, on Escape, on both window shapes; and nothing else of the
// screen's top bar lies under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "tests/game/game_world.hpp"

namespace {

// The helper tells whether two screen rectangles share some area, and the test uses it to keep the
// Back control clear of its neighbours. For each window shape the test loads the screens one after
// another, takes position, size and sprite of Back from the first, and compares the others with
// it. Fixed limits for the corner are checked as well, since a control misplaced alike everywhere
// would pass the comparison.
bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
  // The comparisons are strict, so rectangles that only touch do not overlap: with one ending at x
  // 100 and the other starting there, 100 < 100 is false.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(WayBackLayout, TheBackButtonSitsAtTheTopLeftAlikeOnEveryScreen) {
  struct Screen {
    std::string scene;
    std::vector<std::string> top_bar;  // read-outs and titles that share the top row with Back
  };
  // A new shop screen is covered only when it is listed here, together with the paths of whatever
  // shares its top row.
  const std::vector<Screen> screens{
      {"HPShop", {"Canvas/Title", "Canvas/Wallet"}},
      {"Speed", {"Canvas/Title", "Canvas/Wallet"}},
      {"DamageShop", {"Canvas/Title", "Canvas/Wallet"}},
      {"ResistShop", {"Canvas/Title", "Canvas/Wallet"}},
      {"RegenShop", {"Canvas/Title", "Canvas/Wallet"}},
      {"StatsShop", {"Canvas/Title", "Canvas/Wallet"}},
      {"StatsShopAfterLvl60", {"Canvas/Title", "Canvas/Wallet"}},
      {"Stats", {"Canvas/TopBar/ToShop"}},
      {"MainShop",
       {"Canvas/Title", "Canvas/CrystalIcon", "Canvas/Crystals", "Canvas/RubyIcon", "Canvas/Rubies", "Canvas/CoinIcon",
        "Canvas/Coins", "Canvas/CharactersTab"}},
      {"dShop", {"Canvas/Title", "Canvas/RubyIcon", "Canvas/Rubies", "Canvas/CrystalIcon", "Canvas/Crystals"}},
  };
  for (const auto& [sw, sh] : std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}}) {
    // The reference is taken anew for each window shape, so Back may differ between wide and tall
    // windows but not between screens of one shape.
    eng::UiRect first{};
    std::string first_sprite;
    for (const Screen& s : screens) {
      gametest::GameWorld w;
      // The size is set before the scene loads, so the screen is laid out for this shape from its
      // first frame.
      w.engine->ui().set_screen_size(sw, sh);
      w.engine->load_scene(s.scene);
      w.frame();
      ASSERT_EQ(w.scene().name(), s.scene);
      const eng::UiRect back = w.get<eng::RectTransform>("Canvas/Back").screen_rect(sw, sh);
      const std::string sprite = w.get<eng::Image>("Canvas/Back").sprite_name();
      bool on_escape = false;
      // A button can have several key bindings; it is enough that one of them is Escape.
      for (const eng::KeyBinding& k : w.get<eng::Button>("Canvas/Back").keys) on_escape |= k.key == eng::Key::escape;
      EXPECT_TRUE(on_escape) << s.scene;
      if (first_sprite.empty()) {
        first = back;
        first_sprite = sprite;
      } else {
        EXPECT_FLOAT_EQ(back.x, first.x) << s.scene << " on " << sw << "x" << sh;
        EXPECT_FLOAT_EQ(back.y, first.y) << s.scene << " on " << sw << "x" << sh;
        EXPECT_FLOAT_EQ(back.w, first.w) << s.scene << " on " << sw << "x" << sh;
        EXPECT_FLOAT_EQ(back.h, first.h) << s.scene << " on " << sw << "x" << sh;
        EXPECT_EQ(sprite, first_sprite) << s.scene;
      }
      // On 1280x720 the button must end left of x 640 and above y 90, on 720x1280 left of x 360
      // and above y 160.
      EXPECT_LT(back.x + back.w, sw / 2.0f) << s.scene << ": on the left";
      EXPECT_LT(back.y + back.h, sh / 8.0f) << s.scene << ": at the top";
      for (const std::string& p : s.top_bar)
        EXPECT_FALSE(overlap(back, w.get<eng::RectTransform>(p).screen_rect(sw, sh)))
            << s.scene << ": Back covers " << p << " on " << sw << "x" << sh;
    }
  }
}

}  // namespace
