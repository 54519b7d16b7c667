// From a run to the dash tree and back into a run: rubies picked up on the course pay for the dash,
// bought by taps on the tree and its pop-up window, and the next run shows the dash button. Without
// the purchase the same run keeps it hidden.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "tests/support/headless_run.hpp"

namespace {

using json = nlohmann::json;
using testsupport::active;

struct ShopRun : testsupport::HeadlessRun {
  explicit ShopRun(const std::string& label) : HeadlessRun("shop-dash-" + label) {}
};

// The first run: start, pick up two rubies laid in the hero's way, leave for the menu.
constexpr const char* EarnRubies = R"(
0    pref int TutorialIsFinished 1
0    scene Game
0.5  key enter down
0.55 key enter up
0.6  spawn Ruby 150 22
0.6  spawn Ruby 190 22
2.9  dump {DIR}/earned.json
3    scene Menu
3.3  click Shop
3.6  click Canvas/CharactersShop/Dashtree
4    click Canvas/Tree/DashUnlock
)";

// Back to the hub, its play button (the run loads behind the loading screen), the start key.
constexpr const char* PlayAgain = R"(
5    click Canvas/Back
5.3  click Canvas/Play
7    key enter down
7.05 key enter up
8    dump {DIR}/next_run.json
)";

TEST(ShopDashScenario, RubiesFromARunBuyTheDashAndTheNextRunShowsItsButton) {
  ShopRun r("bought");
  const std::string buy = "4.5  click Canvas/Windows/DashUnlockPUW/Frame/Buy\n";
  ASSERT_EQ(r.run(std::string(EarnRubies) + buy + PlayAgain, 9), 0) << r.log();
  const json earned = r.dump("earned.json");
  EXPECT_FALSE(active(earned, "Canvas/Dash")) << "no dash before it is bought";
  const json next = r.dump("next_run.json");
  EXPECT_EQ(next["scene"], "Game");
  EXPECT_TRUE(active(next, "Canvas/Dash")) << r.log();
  eng::PrefStore saved(r.save_file());
  EXPECT_EQ(saved.get<int>(game::keys::DashUnlock, 0), 1);
  EXPECT_EQ(saved.get<float>(game::keys::WastedRubies, 0), 1);
  EXPECT_EQ(saved.get<float>(game::keys::Rubies, -1), 1) << "two picked up, one paid for the dash";
}

TEST(ShopDashScenario, WithoutThePurchaseTheNextRunHasNoDashButton) {
  ShopRun r("not-bought");
  ASSERT_EQ(r.run(std::string(EarnRubies) + PlayAgain, 9), 0) << r.log();
  const json next = r.dump("next_run.json");
  EXPECT_EQ(next["scene"], "Game");
  EXPECT_FALSE(active(next, "Canvas/Dash"));
  eng::PrefStore saved(r.save_file());
  EXPECT_EQ(saved.get<int>(game::keys::DashUnlock, 0), 0);
  EXPECT_EQ(saved.get<float>(game::keys::Rubies, -1), 2) << "the rubies are still there";
}

}  // namespace
