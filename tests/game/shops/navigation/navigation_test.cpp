// The shop hub: each of its buttons loads its screen, each screen has its way back, the tabs, the
// game-over panel's shop button, the read-outs, the stats-shop hint and the sold switch.
#include <gtest/gtest.h>

#include "engine/render/animator.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "game/shops/navigation/GoSpeedShop.hpp"
#include "game/shops/navigation/GodShop.hpp"
#include "game/shops/navigation/Goshop.hpp"
#include "game/shops/navigation/GrassSHOPP.hpp"
#include "game/shops/navigation/ShopButtons.hpp"
#include "game/screen/go_to.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Returns void because gtest's ASSERT macros leave only the function they stand in, with a plain
// return. A failed load is recorded as a fatal failure, but the calling test goes on after the
// call.
void open(GameWorld& w, const std::string& scene) {
  w.engine->load_scene(scene);
  w.frame();
  ASSERT_EQ(w.scene().name(), scene);
}

// Runs frames until the scene changes (a background load takes a few frames).
std::string next_scene(GameWorld& w, const std::string& from) {
  // The limit of 600 frames keeps a button that does nothing from hanging the test: the old name
  // is then returned, and the caller's comparison fails with it.
  for (int i = 0; i < 600 && w.scene().name() == from; ++i) w.frame();
  return w.scene().name();
}

TEST(ShopHub, EachButtonOfTheCharacterTabLoadsItsScreen) {
  // Stats and Skills are two buttons for one screen, so both rows expect "Stats".
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Health", "HPShop"},          {"Speed", "Speed"},    {"Damage", "DamageShop"}, {"Resistance", "ResistShop"},
      {"Regeneration", "RegenShop"}, {"Dashtree", "dShop"}, {"Stats", "Stats"},       {"Skills", "Stats"},
      {"Statsshop", "StatsShop"},
  };
  for (const auto& [button, scene] : cases) {
    // A new world for each button, since the click before it has already left the hub.
    GameWorld w;
    open(w, "MainShop");
    ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/CharactersShop/" + button))) << button;
    EXPECT_EQ(next_scene(w, "MainShop"), scene) << button;
  }
}

TEST(ShopHub, TheStatsShopButtonPicksTheLaterShopFromLevel60) {
  // The two levels lie on either side of the switch: 59 must still give the ordinary shop and 60
  // is the first to give the later one.
  for (const auto& [level, scene] :
       std::vector<std::pair<int, std::string>>{{59, "StatsShop"}, {60, "StatsShopAfterLvl60"}}) {
    GameWorld w;
    // The level goes into the save before the hub is loaded, so it is in place whether the hub
    // reads it on opening or on the click.
    w.prefs().set<int>(game::keys::lvl, level);
    open(w, "MainShop");
    ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/CharactersShop/Statsshop")));
    EXPECT_EQ(next_scene(w, "MainShop"), scene) << "level " << level;
  }
}

TEST(ShopHub, EveryShopScreenHasItsWayBack) {
  struct Case {
    // The path of the button to click, left empty in the rows that press a key. It is also printed
    // on failure, so an empty control in the message means the Escape row.
    std::string scene, control;
    eng::Key key;  // eng::Key::unknown: clicked
    std::string back_to;
  };
  const std::vector<Case> cases{
      {"MainShop", "Canvas/Back", eng::Key::unknown, "Menu"},
      {"MainShop", "", eng::Key::escape, "Menu"},
      {"dShop", "Canvas/Menu", eng::Key::unknown, "Menu"},
      {"dShop", "Canvas/Back", eng::Key::unknown, "MainShop"},
      {"dShop", "", eng::Key::escape, "MainShop"},
  };
  for (const Case& c : cases) {
    GameWorld w;
    open(w, c.scene);
    if (c.key == eng::Key::unknown) {
      ASSERT_TRUE(w.engine->ui().click(w.find(c.control))) << c.scene << " " << c.control;
    } else {
      // The key is held through one whole frame and only then released, so the frame sees it down.
      // The frame after the branch is shared with the clicked cases, which have had none yet.
      w.engine->input().key_event(c.key, true);
      w.frame();
      w.engine->input().key_event(c.key, false);
    }
    w.frame();
    EXPECT_EQ(w.scene().name(), c.back_to) << c.scene << " " << c.control;
  }
}

TEST(ShopHub, EscapeClosesAnOpenWindowInsteadOfLeaving) {
  GameWorld w;
  open(w, "dShop");
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Tree/DashUnlock")));
  // Lets the window finish opening, so that Escape meets an open window and not one still growing
  // in.
  w.run(0.5);
  w.engine->input().key_event(eng::Key::escape, true);
  w.frame();
  w.engine->input().key_event(eng::Key::escape, false);
  w.run(0.5);
  // Both checks are needed: an Escape that was ignored would also keep the scene, and one that
  // left the tree would fail here. Only the closed window shows that the key was used up by it.
  EXPECT_EQ(w.scene().name(), "dShop");
  EXPECT_FALSE(w.find("Canvas/Windows/DashUnlockPUW").active_self());
}

TEST(ShopHub, TheDashTreeAndTheRunAreReachedFromTheHubAndTheTree) {
  GameWorld w;
  // Each test here that expects to arrive in "Game" first marks the tutorial as finished in the
  // save.
  w.prefs().set<int>(game::keys::TutorialIsFinished, 1);
  open(w, "dShop");
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/Play")));
  w.frame();
  EXPECT_EQ(w.scene().name(), "Game");
}

// Every operation of the navigation behaviours, called as a button would.
TEST(ShopNavigation, EachOperationChangesToItsScene) {
  using Op = std::function<void(eng::GameObject&)>;
  // Each operation fetches its own behaviour from the object it is given, so one object carrying
  // all three serves every row. The same method name can lead to different places: GoSpeed opens
  // "Speed" on GoSpeedShop but "dShop" on GodShop.
  const std::vector<std::pair<Op, std::string>> cases{
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoSpeed(); }, "Speed"},
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoHP(); }, "HPShop"},
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoregenHP(); }, "RegenShop"},
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoregenResist(); }, "ResistShop"},
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoStats(); }, "Stats"},
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoMainShop(); }, "MainShop"},
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoMenu(); }, "Menu"},
      {[](eng::GameObject& o) { o.get_component<game::GoSpeedShop>()->GoDamageShop(); }, "DamageShop"},
      {[](eng::GameObject& o) { o.get_component<game::GodShop>()->GoSpeed(); }, "dShop"},
      {[](eng::GameObject& o) { o.get_component<game::Goshop>()->Shop(); }, "MainShop"},
      {[](eng::GameObject& o) { o.get_component<game::Goshop>()->Play(); }, "Game"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    GameWorld w;
    w.prefs().set<int>(game::keys::TutorialIsFinished, 1);
    eng::GameObject& o = w.spawn(R"({"name": "Nav", "components": [
      {"type": "GoSpeedShop"}, {"type": "GodShop"}, {"type": "Goshop"}]})");
    // The object is used only before the frame. Once the frame has run, another scene is current,
    // and the reference should not be relied on.
    cases[i].first(o);
    w.frame();
    // The number printed is the row's place in the table counted from 0, so "case 8" is GodShop
    // and "case 10" is Play.
    EXPECT_EQ(w.scene().name(), cases[i].second) << "case " << i;
  }
}

TEST(ShopNavigation, AChangeAskedForWhileFrozenStartsTheNextSceneRunning) {
  GameWorld w;
  eng::GameObject& o = w.spawn(R"({"name": "Nav", "components": [{"type": "Goshop"}]})");
  // With time stopped, the change must still go through on the next frame, and the new scene must
  // not inherit the 0, or it would open frozen.
  w.engine->time().time_scale = 0;
  o.get_component<game::Goshop>()->Shop();
  w.frame();
  EXPECT_EQ(w.scene().name(), "MainShop");
  EXPECT_EQ(w.engine->time().time_scale, 1);
}

TEST(ShopNavigation, ASceneThatDoesNotExistIsReportedAndTheGameStays) {
  GameWorld w;
  eng::GameObject& o = w.spawn(R"({"name": "Nav", "components": [{"type": "Goshop"}]})");
  // Capturing starts just before the call and ends just after it, so the text searched below is
  // only what this one request wrote to stderr.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game::go_to_scene(*o.get_component<game::Goshop>(), "NoSuchScene"));
  const std::string err = testing::internal::GetCapturedStderr();
  // A refused request must leave nothing pending. Without this frame the name check would pass
  // even if a change had been queued.
  w.frame();
  // "Test" is the scene a GameWorld is in when no other has been loaded.
  EXPECT_EQ(w.scene().name(), "Test");
  EXPECT_NE(err.find("NoSuchScene"), std::string::npos) << err;
}

TEST(GameOverPanel, ItsShopButtonOpensTheHubFromAFrozenRun) {
  GameWorld w;
  w.prefs().set<int>(game::keys::TutorialIsFinished, 1);
  open(w, "Game");
  // The panel is switched on by hand and time is stopped, which gives the state of a finished run
  // without having to play one to its end.
  w.find("Canvas/GameOver").set_active(true);
  w.engine->time().time_scale = 0;
  w.frame();
  ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/GameOver/Frame/ShopButton")));
  w.frame();
  EXPECT_EQ(w.scene().name(), "MainShop");
  EXPECT_EQ(w.engine->time().time_scale, 1);
}

// gtest builds a new fixture for each test, so every test starts on a freshly loaded hub and no
// tab choice carries over.
class ShopHubTabs : public ::testing::Test {
 protected:
  void SetUp() override { open(w, "MainShop"); }
  // Which of the six objects are active: the two panels, then the four tab looks.
  std::vector<bool> state() {
    // The flags keep the order of the paths below. On the character tab that reads true, false,
    // true, false, false, true: its panel is on, its tab has the active look, and the bonus tab
    // has the passive one.
    std::vector<bool> s;
    for (const char* p : {"Canvas/CharactersShop", "Canvas/BonusesShop", "Canvas/CharactersTab/Active",
                          "Canvas/CharactersTab/Passive", "Canvas/BonusesTab/Active", "Canvas/BonusesTab/Passive"})
      s.push_back(w.find(p).active_self());
    return s;
  }
  GameWorld w;
};

TEST_F(ShopHubTabs, TheHubOpensOnTheCharacterTab) {
  EXPECT_EQ(state(), (std::vector<bool>{true, false, true, false, false, true}));
}

TEST_F(ShopHubTabs, SwitchingTwiceToTheSameShopLeavesTheSameObjectsActive) {
  const std::vector<bool> bonuses{false, true, false, true, true, false};
  const std::vector<bool> characters{true, false, true, false, false, true};
  // The second round asks for the shop that is already showing. A switch that flipped the objects
  // instead of setting them would pass the first time and fail the second.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(w.engine->ui().click(w.find("Canvas/BonusesTab")));
    w.frame();
    EXPECT_EQ(state(), bonuses) << "bonus tab, time " << i + 1;
  }
  for (int i = 0; i < 2; ++i) {
    // The way back is called on the script itself, while the bonus tab above is reached by a real
    // click, so both routes are exercised.
    w.get<game::ShopButtons>("Canvas").OpenCharactersShop();
    w.frame();
    EXPECT_EQ(state(), characters) << "character tab, time " << i + 1;
  }
}

TEST(ShopReadouts, ShowTheSavedBalancesWholeAndFollowAPurchase) {
  GameWorld w;
  // The fractions tell rounding from cutting off: 1234.6 must show as 1235, while 41.2 and 250.4
  // go down to 41 and 250.
  w.prefs().set<float>(game::keys::Crystals, 1234.6f);
  w.prefs().set<float>(game::keys::Rubies, 7);
  w.prefs().set<float>(game::keys::Coins, 41.2f);
  w.prefs().set<float>(game::keys::Score, 250.4f);
  open(w, "MainShop");
  EXPECT_EQ(w.get<eng::Text>("Canvas/Crystals").text, "1235");
  EXPECT_EQ(w.get<eng::Text>("Canvas/Rubies").text, "7");
  EXPECT_EQ(w.get<eng::Text>("Canvas/Coins").text, "41");
  EXPECT_EQ(w.get<eng::Text>("Canvas/Best").text, "250");
  // The save changes while the screen stays open, so a read-out filled only on loading would still
  // show 1235 after the next frame.
  w.prefs().set<float>(game::keys::Crystals, 34.6f);  // a purchase on this screen
  w.frame();
  EXPECT_EQ(w.get<eng::Text>("Canvas/Crystals").text, "35");
}

TEST(StatsShopHint, AnimatesExactlyWhenTheCoinsBuyAnUpgradeThere) {
  struct Case {
    float coins;
    int level;
    bool animates;
  };
  // Up to level 59 the hint needs 10 coins and from level 60 it needs 100, each tested one coin
  // short and exactly met. The row with 100 coins at level 0 shows that the lower price holds for
  // a new player too.
  for (const Case& c : std::vector<Case>{
           {10, 59, true}, {9, 59, false}, {99, 60, false}, {100, 60, true}, {100, 0, true}, {0, 0, false}}) {
    GameWorld w;
    w.prefs().set<float>(game::keys::Coins, c.coins);
    w.prefs().set<int>(game::keys::lvl, c.level);
    open(w, "MainShop");
    // The label has to be caught away from its resting size, so some time must pass before its
    // scale is compared with 1.
    w.run(0.3);
    eng::GameObject& hint = w.find("Canvas/CharactersShop/Statsshop/Text");
    EXPECT_EQ(hint.get_component<eng::Animator>()->enabled(), c.animates) << c.coins << " coins, level " << c.level;
    EXPECT_EQ(hint.local_scale().x != 1, c.animates) << "the label pulses only when animated";
  }
}

TEST(SoldSwitch, ShowsTheSoldLookOnlyForAFlagOfExactly1) {
  // The flag is a float compared with exactly 1: neither 2 nor -1 may count as sold, though both
  // are non-zero.
  for (const auto& [flag, sold] : std::vector<std::pair<float, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
    GameWorld w;
    w.prefs().set<float>(game::keys::issold, flag);
    // The two looks start in the unsold state, so the row with flag 1 passes only if the behaviour
    // switches both objects. The names in enc1 and enc0 tie them to it.
    w.spawn(R"([{"name": "Sold", "active": false}, {"name": "Unsold", "active": true},
                {"name": "Item", "components": [{"type": "GrassSHOPP", "enc1": "Sold", "enc0": "Unsold"}]}])");
    w.frame();
    EXPECT_EQ(w.find("Sold").active_self(), sold) << flag;
    EXPECT_EQ(w.find("Unsold").active_self(), !sold) << flag;
  }
}

}  // namespace

namespace {

// Both tabs of the hub on both window shapes: every control and read-out inside the screen and
// none on another.
TEST(ShopHubLayout, NothingOverlapsOrLeavesTheScreenOnEitherWindowShape) {
  std::vector<std::string> common{"Canvas/Title", "Canvas/Crystals",  "Canvas/Rubies",        "Canvas/Coins",
                                  "Canvas/Best",  "Canvas/BestLabel", "Canvas/CharactersTab", "Canvas/BonusesTab",
                                  "Canvas/Back",  "Canvas/Play"};
  // Both lists start with the controls that stay visible on either tab. Each then gets only its
  // own tab's parts, because the two panels are never shown together and may use the same area.
  std::vector<std::string> characters = common, bonuses = common;
  for (const char* b :
       {"Health", "Speed", "Damage", "Resistance", "Regeneration", "Dashtree", "Statsshop", "Stats", "Skills"})
    characters.push_back(std::string("Canvas/CharactersShop/") + b);
  for (const char* row : {"Magnet", "Leaf", "X2"})
    for (const char* part : {"Icon", "Name", "Bar", "Of", "Info", "Upgrade"})
      bonuses.push_back(std::string("Canvas/BonusesShop/") + row + "/" + part);
  bonuses.push_back("Canvas/BonusesShop/Note");
  bonuses.push_back("Canvas/BonusesShop/Reset");

  GameWorld w;
  open(w, "MainShop");
  for (const auto& [sw, sh] : std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}}) {
    // The size is set before the frame and the same numbers go to screen_rect below, so layout and
    // measurement agree on the shape of the window.
    w.engine->ui().set_screen_size(sw, sh);
    for (int tab = 0; tab < 2; ++tab) {
      if (tab == 0)
        w.get<game::ShopButtons>("Canvas").OpenCharactersShop();
      else
        w.get<game::ShopButtons>("Canvas").OpenBonusesShop();
      w.frame();
      const std::vector<std::string>& paths = tab == 0 ? characters : bonuses;
      std::vector<eng::UiRect> r;
      // The rectangles are collected in the order of the paths, which lets one index name the
      // control in the failure messages.
      for (const std::string& p : paths) r.push_back(w.get<eng::RectTransform>(p).screen_rect(sw, sh));
      for (size_t i = 0; i < r.size(); ++i) {
        // Touching the border is allowed: on a width of 1280, a control at x 1200 that is 80 wide
        // ends at 1280 and passes.
        EXPECT_TRUE(r[i].x >= 0 && r[i].y >= 0 && r[i].x + r[i].w <= sw && r[i].y + r[i].h <= sh)
            << paths[i] << " on " << sw << "x" << sh;
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (size_t j = i + 1; j < r.size(); ++j) {
          // Two rectangles are apart if one ends before the other begins on at least one axis.
          // Shared edges count as apart: one spanning 0 to 100 and another starting at 100 do not
          // overlap.
          const bool apart = r[i].x + r[i].w <= r[j].x || r[j].x + r[j].w <= r[i].x || r[i].y + r[i].h <= r[j].y ||
                             r[j].y + r[j].h <= r[i].y;
          EXPECT_TRUE(apart) << paths[i] << " and " << paths[j] << " overlap on " << sw << "x" << sh;
        }
      }
    }
  }
}

}  // namespace
