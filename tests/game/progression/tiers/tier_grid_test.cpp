// The tier screen on both window shapes: five columns on a wide window, three on a tall one; no
// two parts overlap and every part is on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progression/tiers/TierGrid.hpp"
#include "tests/game/game_world.hpp"

namespace {

bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(TierScreenLayout, FitsBothWindowShapesWithoutOverlaps) {
  struct Case {
    int w, h, columns;
  };
  // One screen, its window turned and turned back: each layout starts from the design again.
  gametest::GameWorld w;
  w.engine->load_scene("ResistShop");
  for (const Case c : {Case{1280, 720, 5}, Case{720, 1280, 3}, Case{1280, 720, 5}}) {
    w.engine->ui().set_screen_size(c.w, c.h);
    w.frame();
    const auto& grid = w.get<game::TierGrid>("Canvas/Tiers");
    EXPECT_EQ(grid.columns(), c.columns) << c.w << "x" << c.h;

    std::vector<std::pair<std::string, eng::UiRect>> parts;
    for (const char* p : {"Canvas/Back", "Canvas/Title", "Canvas/Wallet", "Canvas/Reset"})
      parts.emplace_back(p, w.get<eng::RectTransform>(p).rect());
    for (int n = 1; n <= 25; ++n) {
      const std::string p = "Canvas/Tiers/Tier" + std::to_string(n);
      parts.emplace_back(p, w.get<eng::RectTransform>(p).rect());
    }
    const eng::UiRect screen = w.get<eng::RectTransform>("Canvas/Tiers").canvas()->frame().full();
    for (size_t i = 0; i < parts.size(); ++i) {
      const eng::UiRect& r = parts[i].second;
      EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.x + r.w <= screen.w + 0.01f && r.y + r.h <= screen.h + 0.01f)
          << parts[i].first << " leaves the screen at " << c.w << "x" << c.h;
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(overlap(r, parts[j].second))
            << parts[i].first << " and " << parts[j].first << " overlap at " << c.w << "x" << c.h;
    }
    // Tier 1 then tier 2 along the first row; the next row starts with tier columns + 1.
    const eng::UiRect t1 = parts[4].second, t2 = parts[5].second, below = parts[4 + c.columns].second;
    EXPECT_GT(t2.x, t1.x);
    EXPECT_FLOAT_EQ(below.x, t1.x);
    EXPECT_LT(below.y, t1.y);
    // Texts grow with their cells on the tall window, from the sizes they were designed at.
    const float effect_size = w.get<eng::Text>("Canvas/Tiers/Tier1/Effect").font_size;
    EXPECT_FLOAT_EQ(effect_size, 4.4f * grid.cell_scale());
    if (c.columns == 3) {
      EXPECT_GT(effect_size, 7.f);
    }
  }
}

}  // namespace
