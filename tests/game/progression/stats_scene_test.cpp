// The stats screen as the game loads it: its tabs, the attribute and skill buttons through the UI,
// each reset only after its confirm dialog, and the ways back to the menu and the shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/game_world.hpp"

namespace {

// Loads the real "Stats" scene and works it as a player would, by clicks on object paths and by
// keys, then checks the stored keys, the texts and which panels are visible. A test that needs
// saved progress writes it to the prefs before open(), so the screen finds it while loading.
// click() and press() step the frames that let the screen react. The later tests follow the scene
// changes, stepping frames until the name of the scene differs.
const std::string attributes = "Canvas/Content/AttributesPage/";
const std::string skills = "Canvas/Content/SkillsPage/";

class StatsScene : public ::testing::Test {
 protected:
  // The frame after loading gives the new scene's components a chance to start before a test looks
  // at them.
  void open() {
    w.engine->load_scene("Stats");
    w.frame();
  }
  // Returns whether the button took the click, so a switched-off button gives false. The answer is
  // kept from before the frame, since that frame may hide the button or leave the scene.
  bool click(const std::string& path) {
    const bool done = w.engine->ui().click(w.find(path));
    w.frame();
    return done;
  }
  bool shown(const std::string& path) { return w.find(path).active_in_hierarchy(); }
  // An absent key reads as 0, so this cannot tell "never written" from "written as 0".
  int key(const eng::IntKey& k) { return w.prefs().get(k, 0); }
  // Down and up go in separate frames: the screen sees the key held for one frame and released in
  // the next, so a second press() counts as a new one.
  void press(eng::Key k) {
    w.engine->input().key_event(k, true);
    w.frame();
    w.engine->input().key_event(k, false);
    w.frame();
  }

  gametest::GameWorld w;
};

TEST_F(StatsScene, TabsShowOnePageAtATime) {
  open();
  const char* pages[] = {"StatsPage", "AttributesPage", "SkillsPage"};
  // Checks the hidden pages as well as the visible one; the number is an index into pages, so
  // only(2) expects SkillsPage and nothing else.
  auto only = [&](int shown_page) {
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(shown(std::string("Canvas/Content/") + pages[i]), i == shown_page) << pages[i];
  };
  only(0);
  ASSERT_TRUE(click("Canvas/TopBar/SkillsTab"));
  only(2);
  ASSERT_TRUE(click("Canvas/TopBar/AttributesTab"));
  only(1);
  // The key is pressed while the attributes page is open, so reaching the first page proves that
  // it switched.
  press(eng::Key::num1);
  only(0);
}

TEST_F(StatsScene, AnUprightWindowStacksAllThreePagesAndAWideOneGoesBackToTabs) {
  open();
  click("Canvas/TopBar/SkillsTab");
  const char* pages[] = {"StatsPage", "AttributesPage", "SkillsPage"};
  // The layout follows the screen size on the next frame, so the frame has to pass before the
  // rectangles are read.
  w.engine->ui().set_screen_size(720, 1280);
  w.frame();
  for (const char* p : pages) EXPECT_TRUE(shown(std::string("Canvas/Content/") + p)) << p;
  EXPECT_FALSE(shown("Canvas/TopBar/SkillsTab")) << "no tabs while everything shows";
  // Stacked top to bottom without overlapping, all inside the screen.
  const eng::UiRect area = w.find("Canvas/Content").get_component<eng::RectTransform>()->rect();
  // y grows upwards here. The limit starts at the top edge of the content area and drops to the
  // bottom edge of each page in turn, so a page reaching above that limit overlaps the one before
  // it or leaves the area. The order of pages is therefore the expected order from top to bottom.
  float above = area.y + area.h;
  for (const char* p : pages) {
    const eng::UiRect r = w.find(std::string("Canvas/Content/") + p).get_component<eng::RectTransform>()->rect();
    EXPECT_LE(r.y + r.h, above) << p;
    EXPECT_GE(r.y, 0) << p;
    above = r.y;
  }
  // Back on a wide window the tabs return, and the skills page picked before the turn must be the
  // one left visible.
  w.engine->ui().set_screen_size(1280, 720);
  w.frame();
  EXPECT_TRUE(shown("Canvas/TopBar/SkillsTab"));
  EXPECT_TRUE(shown("Canvas/Content/SkillsPage")) << "the chosen page stays";
  EXPECT_FALSE(shown("Canvas/Content/StatsPage"));
  EXPECT_FALSE(shown("Canvas/Content/AttributesPage"));
}

TEST_F(StatsScene, AttributeStepsAndTheirResetBehindTheDialog) {
  // Two points pay for exactly two steps: Sta takes 2 to 1, Dex takes 1 to 0, and the click on Str
  // finds nothing to spend.
  w.prefs().set<int>(game::keys::lvlpoints, 2);
  open();
  click("Canvas/TopBar/AttributesTab");
  ASSERT_TRUE(click(attributes + "StaButton"));
  ASSERT_TRUE(click(attributes + "DexButton"));
  EXPECT_EQ(key(game::keys::Sta), 1);
  EXPECT_EQ(key(game::keys::Dex), 1);
  EXPECT_EQ(key(game::keys::lvlpoints), 0);
  EXPECT_FALSE(click(attributes + "StrButton")) << "no point left: the button is off";
  // One step of Sta is worth 2 percent of health.
  EXPECT_EQ(w.get<eng::Text>(attributes + "HealthPer1").text, "+2%");
  EXPECT_EQ(w.get<eng::Text>("Canvas/Level/PointsText").text, "0 points to spend");

  // The reset asks first; Cancel (or Escape) keeps everything.
  ASSERT_TRUE(click(attributes + "Reset"));
  EXPECT_TRUE(shown("Canvas/ConfirmAttributes"));
  EXPECT_FALSE(w.get<eng::Text>("Canvas/ConfirmAttributes/Frame/Warning").text.empty());
  press(eng::Key::escape);
  EXPECT_FALSE(shown("Canvas/ConfirmAttributes"));
  EXPECT_EQ(w.scene().name(), "Stats") << "Escape closed the dialog, not the screen";
  EXPECT_EQ(key(game::keys::Sta), 1);
  // The cancelled dialog must be able to open again; this time the confirm gives back 1 + 1 = 2
  // points.
  ASSERT_TRUE(click(attributes + "Reset"));
  ASSERT_TRUE(click("Canvas/ConfirmAttributes/Frame/Confirm"));
  EXPECT_EQ(key(game::keys::Sta), 0);
  EXPECT_EQ(key(game::keys::Dex), 0);
  EXPECT_EQ(key(game::keys::lvlpoints), 2);
}

TEST_F(StatsScene, SkillsAndAttributesShareThePoints) {
  // The first invisibility level costs 10, so 11 leaves 1, just enough for one attribute step
  // later.
  w.prefs().set<int>(game::keys::lvlpoints, 11);
  open();
  click("Canvas/TopBar/SkillsTab");
  ASSERT_TRUE(click(skills + "Invisibility/InvisPanelLvl0to1/InvisButtonBuyLvl1"));
  EXPECT_EQ(key(game::keys::InvisLvl), 1);
  EXPECT_EQ(key(game::keys::lvlpoints), 1);
  // Several frames pass instead of one, because a stale count could also be written back in a
  // later update.
  w.run(0.2);
  EXPECT_EQ(key(game::keys::lvlpoints), 1) << "the attribute screen on the same scene does not write its old count back";
  EXPECT_EQ(w.get<eng::Text>(skills + "Points").text, "1");
  // The first wall level costs 20 and one point is left, hence 20 - 1 = 19.
  EXPECT_EQ(w.get<eng::Text>(skills + "Wall/WallPanelLvl0to1/WallButtonBuyLvl1/Text").text, "Need 19")
      << "a button off for want of points says how many more";
  click("Canvas/TopBar/AttributesTab");
  ASSERT_TRUE(click(attributes + "IntButton"));
  EXPECT_EQ(key(game::keys::lvlpoints), 0);
  click("Canvas/TopBar/SkillsTab");
  ASSERT_TRUE(click(skills + "Reset"));
  ASSERT_TRUE(click("Canvas/ConfirmSkills/Frame/Confirm"));
  EXPECT_EQ(key(game::keys::InvisLvl), 0);
  // The count was 0 after the attribute step, so the 10 are purely what the invisibility level had
  // cost.
  EXPECT_EQ(key(game::keys::lvlpoints), 10) << "the skill's points back; the attribute's stay spent";
  EXPECT_EQ(key(game::keys::Int), 1);
}

TEST_F(StatsScene, TheStatsShopRefundAsksFirst) {
  // The refund button sits on the panel for a bought NeverTired, so the flag has to be set before
  // the screen loads. The 12 stored upgrades go with a refund of 120 coins.
  w.prefs().set<int>(game::keys::NeverTired, 1);
  w.prefs().set<int>(game::keys::usedlvlpoints, 50);
  w.prefs().set<int>(game::keys::Upgrades, 12);
  w.prefs().set<float>(game::keys::boughtEnergy, 20);
  open();
  click("Canvas/TopBar/SkillsTab");
  const std::string refund = skills + "NeverTired/NeverTiredPanelBought/BackToNormalButtonBuy";
  EXPECT_EQ(w.get<eng::Text>(refund + "/Text").text, "+120");
  ASSERT_TRUE(click(refund));
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, 0), 0) << "nothing before the confirm";
  ASSERT_TRUE(click("Canvas/ConfirmStatsRefund/Frame/Confirm"));
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, 0), 120);
  // The default of -1 makes a missing key fail: the refund must leave a stored 0.
  EXPECT_EQ(w.prefs().get<float>(game::keys::boughtEnergy, -1), 0);
  EXPECT_EQ(key(game::keys::Upgrades), 0);
}

// The stats page shows the unspent points, the coins and the best distance; its money reset asks
// first, Cancel keeps both, and the red button puts both to 0 and leaves every other key alone.
TEST_F(StatsScene, TheMoneyResetOnTheStatsPageAsksFirstAndShowsTheNewBalance) {
  const std::string panel = "Canvas/Content/StatsPage/StatsPanel/";
  w.prefs().set<int>(game::keys::lvlpoints, 7);
  w.prefs().set<float>(game::keys::Coins, 450);
  w.prefs().set<float>(game::keys::Score, 1200);
  // This tier flag and the level points are here as witnesses: the reset must leave both as they
  // are.
  w.prefs().set<float>(game::keys::HealthTiers.key(1), 1);
  open();
  EXPECT_EQ(w.get<eng::Text>(panel + "LvlPoints").text, "7");
  EXPECT_EQ(w.get<eng::Text>(panel + "Coins").text, "450");
  EXPECT_EQ(w.get<eng::Text>(panel + "Best").text, "1200");

  ASSERT_TRUE(click(panel + "ResetMoney"));
  EXPECT_TRUE(shown("Canvas/ConfirmMoneyReset"));
  EXPECT_NE(w.get<eng::Text>("Canvas/ConfirmMoneyReset/Frame/Warning").text.find("coins"), std::string::npos);
  ASSERT_TRUE(click("Canvas/ConfirmMoneyReset/Frame/Cancel"));
  EXPECT_FALSE(shown("Canvas/ConfirmMoneyReset"));
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, 0), 450);
  EXPECT_EQ(w.prefs().get<float>(game::keys::Score, 0), 1200);

  ASSERT_TRUE(click(panel + "ResetMoney"));
  ASSERT_TRUE(click("Canvas/ConfirmMoneyReset/Frame/Confirm"));
  EXPECT_FALSE(shown("Canvas/ConfirmMoneyReset"));
  // Read with -1 as the default, so the reset has to store 0 and not merely remove the key.
  EXPECT_EQ(w.prefs().get<float>(game::keys::Coins, -1), 0);
  EXPECT_EQ(w.prefs().get<float>(game::keys::Score, -1), 0);
  // The texts must follow the reset while the screen stays open, without loading it again.
  EXPECT_EQ(w.get<eng::Text>(panel + "Coins").text, "0");
  EXPECT_EQ(w.get<eng::Text>(panel + "Best").text, "0");
  EXPECT_EQ(w.prefs().get<float>(game::keys::HealthTiers.key(1), 0), 1) << "tiers stay";
  EXPECT_EQ(key(game::keys::lvlpoints), 7) << "points stay";
}

TEST_F(StatsScene, WaysBackToTheMenuAndTheShop) {
  open();
  press(eng::Key::escape);
  // Leaving may take a number of frames. The loop ends on the first change of scene, whichever
  // scene that is, and the check after it decides whether it was the right one; the limit of 600
  // keeps a screen that never leaves from hanging the test.
  for (int i = 0; i < 600 && w.scene().name() == "Stats"; ++i) w.frame();
  EXPECT_EQ(w.scene().name(), "Menu");

  // Each way out ends in another scene, so the stats screen is loaded afresh before the next one
  // is tried.
  w.engine->load_scene("Stats");
  w.frame();
  ASSERT_TRUE(click("Canvas/Back"));
  for (int i = 0; i < 600 && w.scene().name() == "Stats"; ++i) w.frame();
  EXPECT_EQ(w.scene().name(), "Menu");

  w.engine->load_scene("Stats");
  w.frame();
  ASSERT_TRUE(click("Canvas/TopBar/ToShop"));
  for (int i = 0; i < 600 && w.scene().name() == "Stats"; ++i) w.frame();
  EXPECT_EQ(w.scene().name(), "MainShop");
}

// Back (or Escape) returns to where the screen was opened from: the hub when its Stats or Skills
// button opened it, the menu otherwise, and a hub request does not outlive the screen it opened.
TEST_F(StatsScene, BackReturnsToWhereTheScreenWasOpenedFrom) {
  struct Case {
    std::string from, button;  // button empty: the screen is loaded directly, as the menu does
    bool escape;
    std::string back_to;
  };
  const std::vector<Case> cases{
      {"MainShop", "Canvas/CharactersShop/Stats", false, "MainShop"},
      {"MainShop", "Canvas/CharactersShop/Stats", true, "MainShop"},
      {"MainShop", "Canvas/CharactersShop/Skills", false, "MainShop"},
      {"Menu", "", false, "Menu"},
      {"Menu", "", true, "Menu"},
  };
  for (const Case& c : cases) {
    // A world for each case, in place of the fixture's own, so a hub request left by one case
    // cannot change where the next one returns.
    gametest::GameWorld g;
    // Steps until the named scene is gone, for at most 600 frames. It reports nothing on a
    // timeout; the scene check after each call catches that.
    auto wait_leave = [&](const std::string& from) {
      for (int i = 0; i < 600 && g.scene().name() == from; ++i) g.frame();
    };
    g.engine->load_scene(c.from);
    g.frame();
    if (c.button.empty()) {
      g.engine->load_scene("Stats");
      g.frame();
    } else {
      // The hub button has to be really clicked: loading "Stats" directly would leave no trace of
      // the hub, which is what the menu cases rely on.
      ASSERT_TRUE(g.engine->ui().click(g.find(c.button))) << c.button;
      wait_leave(c.from);
    }
    ASSERT_EQ(g.scene().name(), "Stats") << c.button;
    g.frame();
    if (c.escape) {
      g.engine->input().key_event(eng::Key::escape, true);
      g.frame();
      g.engine->input().key_event(eng::Key::escape, false);
    } else {
      ASSERT_TRUE(g.engine->ui().click(g.find("Canvas/Back")));
    }
    g.frame();
    wait_leave("Stats");
    EXPECT_EQ(g.scene().name(), c.back_to) << c.from << " " << c.button << (c.escape ? " escape" : " click");

    // Opened again without the hub, the screen's Back leads to the menu.
    if (c.back_to == "MainShop") {
      // Loaded directly in the same world, so a hub request that had survived the first visit
      // would show up as a return to the shop.
      g.engine->load_scene("Stats");
      g.frame();
      g.frame();
      ASSERT_TRUE(g.engine->ui().click(g.find("Canvas/Back")));
      g.frame();
      wait_leave("Stats");
      EXPECT_EQ(g.scene().name(), "Menu") << "after " << c.button;
    }
  }
}

TEST_F(StatsScene, TheHubsSkillsButtonOpensTheScreenOnTheSkillsOnce) {
  w.engine->load_scene("MainShop");
  w.frame();
  // Goes through the hub's button because the request for the skills page is made there; the
  // direct load further down makes none.
  ASSERT_TRUE(click("Canvas/CharactersShop/Skills"));
  for (int i = 0; i < 600 && w.scene().name() == "MainShop"; ++i) w.frame();
  ASSERT_EQ(w.scene().name(), "Stats");
  w.frame();
  EXPECT_TRUE(shown("Canvas/Content/SkillsPage"));
  EXPECT_FALSE(shown("Canvas/Content/StatsPage"));
  // The request was used: the screen opened another way starts on its own first page.
  w.engine->load_scene("Stats");
  w.frame();
  EXPECT_TRUE(shown("Canvas/Content/StatsPage"));
  EXPECT_FALSE(shown("Canvas/Content/SkillsPage"));
}

}  // namespace
