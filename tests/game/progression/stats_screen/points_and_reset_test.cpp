// The points reader and the money reset of the stats screen.
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progression/stats_screen/LvlBaseStats.hpp"
#include "game/progression/stats_screen/Reset.hpp"
#include "game/screen/ConfirmPanel.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Checks two small components on canvases spawned from JSON, with the text objects they write to.
// The reader test compares a stored count with an absent one. The reset tests share a fixture that
// stores coins, a best score and progress to be kept, then call reset() with and without a dialog
// and compare both the prefs and the text on screen.
TEST(LvlBaseStats, ReadsAndShowsTheUnspentPointsWhenItsScreenOpens) {
  // -1 stands for a key that is left unset. In that case the expected text is the component's own
  // 3, and the word "default" is not compared with anything.
  for (const auto& [stored, shown] : std::vector<std::pair<int, const char*>>{{7, "7"}, {-1, "default"}}) {
    GameWorld w;
    if (stored >= 0) w.prefs().set<int>(game::keys::lvlpoints, stored);
    w.spawn(R"({"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Points", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Text", "text": ""}]},
      {"name": "Reader", "components": [{"type": "LvlBaseStats", "lvlpoints": 3, "PointsT": "Canvas/Points"}]}]})");
    w.frame();
    const auto& reader = w.get<game::LvlBaseStats>("Canvas/Reader");
    EXPECT_EQ(reader.lvlpoints, stored >= 0 ? stored : 3) << "absent: the field's own value";
    EXPECT_EQ(w.get<eng::Text>("Canvas/Points").text, stored >= 0 ? shown : "3");
  }
}

struct ResetScreen : ::testing::Test {
  GameWorld w;
  // Coins and score are what the reset clears; the tier flag and the level are stored to show that
  // it touches nothing more.
  void SetUp() override {
    w.prefs().set<float>(game::keys::Coins, 450.f);
    w.prefs().set<float>(game::keys::Score, 1200.f);
    w.prefs().set<float>(game::keys::HealthTiers.key(1), 1.f);
    w.prefs().set<int>(game::keys::lvl, 12);
    // Both Reset components write to the same Money text, and they differ only in Confirm:
    // "AtOnce" has no dialog to ask through.
    w.spawn(R"({"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Money", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "450"}]},
      {"template": "ConfirmPanel", "name": "Dialog"},
      {"name": "Asks", "components": [{"type": "Reset", "Money": "Canvas/Money", "Confirm": "Canvas/Dialog"}]},
      {"name": "AtOnce", "components": [{"type": "Reset", "Money": "Canvas/Money"}]}]})");
    w.frame();
  }
  // Holds both while the dialog is open and after Cancel.
  void expect_untouched() {
    EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, -1), 450.f);
    EXPECT_EQ(w.prefs().get<float>(game::keys::Score, -1), 1200.f);
    EXPECT_EQ(w.get<eng::Text>("Canvas/Money").text, "450");
  }
  // The -1 defaults require a stored 0, so a removed key would fail.
  void expect_reset() {
    EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, -1), 0.f);
    EXPECT_EQ(w.prefs().get<float>(game::keys::Score, -1), 0.f);
    EXPECT_EQ(w.get<eng::Text>("Canvas/Money").text, "0");
    EXPECT_EQ(w.prefs().get<float>(game::keys::HealthTiers.key(1), 0), 1.f) << "tiers stay";
    EXPECT_EQ(w.prefs().get<int>(game::keys::lvl, 0), 12) << "levels stay";
  }
  game::ConfirmPanel& dialog() { return w.get<game::ConfirmPanel>("Canvas/Dialog"); }
};

TEST_F(ResetScreen, WithoutADialogResetsCoinsAndBestAtOnceAndNothingElse) {
  w.get<game::Reset>("Canvas/AtOnce").reset();
  expect_reset();
}

TEST_F(ResetScreen, WithADialogOnlyAsksAndResetsOnConfirm) {
  w.get<game::Reset>("Canvas/Asks").reset();
  w.frame();
  EXPECT_TRUE(dialog().is_open());
  expect_untouched();
  dialog().Cancel();
  w.frame();
  expect_untouched();
  w.get<game::Reset>("Canvas/Asks").reset();
  // Confirm follows with no frame in between, so reset() must have the dialog ready when it
  // returns, even after an earlier Cancel.
  dialog().Confirm();
  w.frame();
  expect_reset();
}

}  // namespace
