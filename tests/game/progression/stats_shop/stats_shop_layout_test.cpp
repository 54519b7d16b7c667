// The stats shop on both window shapes: its five rows and their parts inside the screen, none on
// another; on an upright window each row stands in two lines, drawn as large as on a wide one, and
// the rows fill the screen under the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui.hpp"
#include "tests/game/game_world.hpp"

namespace {

bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Row {
  const char *name, *value, *button;
};
constexpr Row Rows[] = {
    {"Health", "boughtHealthT", "HpUpgrade"},     {"Energy", "boughtEnergyT", "EnergyUpgrade"},
    {"Resist", "boughtResistT", "ResistUpgrade"}, {"Damage", "boughtDamageT", "DamageUpgrade"},
    {"Speed", "boughtSpeedT", "SpeedUpgrade"},
};

TEST(StatsShopLayout, RowsFitBothWindowShapesAndStandInTwoLinesUpright) {
  for (const char* scene : {"StatsShop", "StatsShopAfterLvl60"}) {
    gametest::GameWorld w;
    w.engine->load_scene(scene);
    // Turned upright and back: each layout starts from the design again.
    float wide_label_h = 0;
    for (const auto& [sw, sh] : std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}, {1280, 720}}) {
      w.engine->ui().set_screen_size(sw, sh);
      w.frame();
      auto rect = [&](const std::string& p) { return w.get<eng::RectTransform>(p).screen_rect(sw, sh); };
      std::vector<std::pair<std::string, eng::UiRect>> parts;
      for (const char* p : {"Canvas/Back", "Canvas/Title", "Canvas/Wallet", "Canvas/Reset"})
        parts.push_back({p, rect(p)});
      float lowest = 0;
      for (const Row& r : Rows) {
        const std::string row = std::string("Canvas/Body/") + r.name + "/";
        const eng::UiRect whole = rect("Canvas/Body/" + std::string(r.name));
        lowest = std::max(lowest, whole.y + whole.h);
        for (const std::string part : {"Label", r.value, "Coin", "Price", r.button}) {
          const eng::UiRect pr = rect(row + part);
          EXPECT_TRUE(pr.x >= whole.x && pr.y >= whole.y && pr.x + pr.w <= whole.x + whole.w + 0.5f &&
                      pr.y + pr.h <= whole.y + whole.h + 0.5f)
              << scene << " " << row << part << " leaves its row on " << sw << "x" << sh;
          parts.push_back({row + part, pr});
        }
        // Only the capped rows show a note under their step; the others' note is empty.
        const bool has_note = std::string(r.name) == "Resist" || std::string(r.name) == "Speed";
        if (has_note) parts.push_back({row + "Note", rect(row + "Note")});
        parts.push_back({row + "Step", rect(row + "Step")});

        const eng::UiRect label = rect(row + "Label"), button = rect(row + r.button);
        if (sh > sw) {
          EXPECT_LE(label.y + label.h, button.y + 0.5f)
              << scene << " " << r.name << ": the button is on the second line";
          EXPECT_GT(label.h, wide_label_h * 0.95f)
              << scene << " " << r.name << ": the name as large as on the wide window";
        } else {
          EXPECT_LT(button.y, label.y + label.h) << scene << " " << r.name << ": one line on a wide window";
          wide_label_h = label.h;
        }
      }
      if (sh > sw) {
        EXPECT_GT(lowest, sh * 0.85f) << scene << ": the rows fill the upright screen";
      }
      for (size_t i = 0; i < parts.size(); ++i) {
        const eng::UiRect& a = parts[i].second;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= sw && a.y + a.h <= sh)
            << scene << " " << parts[i].first << " on " << sw << "x" << sh;
        for (size_t j = i + 1; j < parts.size(); ++j)
          EXPECT_FALSE(overlap(a, parts[j].second))
              << scene << " " << parts[i].first << " and " << parts[j].first << " overlap on " << sw << "x" << sh;
      }
    }
  }
}

}  // namespace
