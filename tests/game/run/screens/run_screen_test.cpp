// The run screen: opening menu, run, pause, settings from three places, the revive offer and its
// prices, the game-over panel, the tutorial's skip and redirect, Escape and the loss of focus.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "game/run/GameOverScript.hpp"
#include "game/run/ReviveScript.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/whole_number.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// The run scene's screen: the hero, the canvas template and the run counter on "Admob".
class RunScreen : public ::testing::Test {
 protected:
  // Builds the scene for a test: hero, canvas, then the run counter, whose read-outs are named by
  // paths under Canvas. It also refreshes the fixture's pointers, so it must run before any test
  // uses them. Tests that need a saved balance or record write the prefs before calling it, so
  // that the scene starts with them.
  void open() {
    w.spawn(gametest::hero_world("}"));
    w.spawn_template("RunCanvas");
    w.spawn(R"({"name": "Admob", "tag": "Admob", "components": [{"type": "DistanceCalculator1",
      "GDistanceText": "Canvas/DistanceText", "GMDistanceText": "Canvas/GameOver/Frame/GMDistanceText",
      "GMScoreDistanceText": "Canvas/GameOver/Frame/GMScoreDistanceText", "ScoreCup": "Canvas/GameOver/Frame/ScoreCup",
      "ScoreSlider": "Canvas/GameOver/Frame/ScoreSlider", "GEarnedCrystals": "Canvas/CrystalsText",
      "GMEarnedCrystals": "Canvas/GameOver/Frame/GMEarnedCrystals", "GEarnedRubies": "Canvas/RubiesText",
      "GMEarnedRubies": "Canvas/GameOver/Frame/GMEarnedRubies"}]})");
    canvas = &w.get<game::CanvasButtons>("Canvas");
    damage = &w.get<game::Damage>("Character");
    counter = &w.get<game::DistanceCalculator1>("Admob");
    // The hero and the canvas are spawned apart, so the panels Damage works with are handed to it
    // here, before the first frame runs.
    damage->GameOver = &w.find("Canvas/GameOver");
    damage->RevivePanel = &w.find("Canvas/RevivePanel");
    damage->pause = &w.find("Canvas/Pause");
    damage->BlockingPanel = &w.find("Canvas/BlockingPanel");
    damage->FlashOnRevive = &w.find("Canvas/FlashOnRevive");
    w.frame();
  }
  // Counts a child of an inactive parent as hidden. The path has to exist; for a panel that may
  // have been removed, the tests ask scene().find_path() and compare with nullptr.
  bool shown(const std::string& path) { return w.find(path).active_in_hierarchy(); }
  float time_scale() { return w.engine->time().time_scale; }
  // One full key stroke over two frames: one sees the key down, the next sees it up. Without the
  // second frame, two calls in a row would not be two separate presses.
  void key(eng::Key k) {
    w.engine->input().key_event(k, true);
    w.frame();
    w.engine->input().key_event(k, false);
    w.frame();
  }
  // Dies and waits for the revive panel.
  void die_and_wait_for_offer() {
    // Health is set directly, so no obstacle or hit is needed. run_until gives a negative result
    // when the panel has not opened within 3 seconds. A failed ASSERT leaves only this helper, not
    // the test that called it.
    damage->currenthealth = 0;
    ASSERT_GE(w.run_until([&] { return shown("Canvas/RevivePanel"); }, 3), 0);
  }

  // The pointers below lead into the scene that open() built in this world. They are null before
  // open(), and a test that swaps the engine has to call open() again to refresh them.
  GameWorld w;
  game::CanvasButtons* canvas = nullptr;
  game::Damage* damage = nullptr;
  game::DistanceCalculator1* counter = nullptr;
};

// Walks one run through its states in order, each step starting from the screen the last one left:
// menu, run, pause, run, death, declined offer, game over.
TEST_F(RunScreen, MenuRunPauseResumeAndGameOver) {
  open();
  EXPECT_TRUE(shown("Canvas/Menu"));
  for (const char* hidden :
       {"Canvas/CrystalsText", "Canvas/RubiesText", "Canvas/DistanceText", "Canvas/Pause", "Canvas/PausePanel"})
    EXPECT_FALSE(shown(hidden)) << hidden;

  canvas->StartRun();
  for (const char* p : {"Canvas/CrystalsText", "Canvas/RubiesText", "Canvas/DistanceText", "Canvas/Pause"})
    EXPECT_TRUE(shown(p)) << p;
  EXPECT_FALSE(shown("Canvas/Menu"));

  w.run(1);
  // The second of running before this gets the hero moving. The same second is then run while
  // paused, and the position has to match exactly, not nearly.
  const float x_before = w.find("Character").position().x;
  canvas->Pause1();
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(shown("Canvas/PausePanel"));
  EXPECT_FALSE(shown("Canvas/Pause"));
  w.run(1);
  EXPECT_EQ(w.find("Character").position().x, x_before) << "nothing moves while paused";

  canvas->UNPause1();
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(shown("Canvas/PausePanel"));
  EXPECT_TRUE(shown("Canvas/Pause"));

  die_and_wait_for_offer();
  EXPECT_FALSE(shown("Canvas/Pause"));
  // Declining the offer removes its panel instead of hiding it. The frame after it lets the change
  // settle before the checks, and the null test below stands in for shown(), which needs an
  // existing object.
  canvas->Cancel();
  w.frame();
  EXPECT_TRUE(shown("Canvas/GameOver"));
  EXPECT_EQ(w.scene().find_path("Canvas/RevivePanel"), nullptr) << "a declined offer is gone for good";
  for (const char* hidden : {"Canvas/CrystalsText", "Canvas/RubiesText", "Canvas/DistanceText", "Canvas/Up",
                             "Canvas/Down", "Canvas/EnergyBar"})
    EXPECT_FALSE(shown(hidden)) << hidden << " under the game-over panel";
}

// Resume, refresh and menu differ only in whether the distance read-out is visible afterwards: the
// menu hides it. In all three the time scale is back at 1 as soon as the call returns, with no
// frame in between.
TEST_F(RunScreen, EveryWayOutOfPauseRunsTimeAgain) {
  struct Case {
    const char* name;
    void (*leave)(game::CanvasButtons&);
    bool distance_shown;
  };
  for (const Case& c :
       {Case{"resume", [](game::CanvasButtons& b) { b.UNPause1(); }, true},
        Case{"refresh", [](game::CanvasButtons& b) { b.Refresh(); }, true},
        Case{"menu", [](game::CanvasButtons& b) { b.Menu(); }, false}}) {
    SCOPED_TRACE(c.name);
    // Each way out needs an unused world, but open() and the helpers work on the fixture's w. So
    // the new engine is swapped into w for this pass.
    GameWorld fresh;
    w.engine.swap(fresh.engine);
    open();
    canvas->StartRun();
    canvas->Pause1();
    ASSERT_EQ(time_scale(), 0);
    c.leave(*canvas);
    EXPECT_EQ(time_scale(), 1);
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_EQ(shown("Canvas/DistanceText"), c.distance_shown);
    // Swapping back gives w its own engine again and leaves the used one in fresh, which destroys
    // it at the end of the pass. From here until the next open() the fixture's pointers must not
    // be used.
    w.engine.swap(fresh.engine);
  }
}

// Each place has a settings panel of its own, so the way back is fixed by which panel is open. The
// test goes round twice per place: once by the panel's back button and once by calling the return
// method directly.
TEST_F(RunScreen, SettingsOpenFromTheMenuPauseAndGameOverAndReturnThere) {
  struct Case {
    const char* from;  // the panel the settings open from
    const char* settings;
    void (*open)(game::CanvasButtons&);
    void (*back)(game::CanvasButtons&);
    const char* back_button;
  };
  const Case cases[] = {
      {"Canvas/Menu", "Canvas/Settings", [](game::CanvasButtons& b) { b.Settings1(); },
       [](game::CanvasButtons& b) { b.ReturnFromSettings1(); }, "Canvas/Settings/Frame/Back"},
      {"Canvas/PausePanel", "Canvas/SettingsFromPause", [](game::CanvasButtons& b) { b.SettingsFromPause1(); },
       [](game::CanvasButtons& b) { b.ReturnFromSettingsToPause(); }, "Canvas/SettingsFromPause/Frame/Back"},
      {"Canvas/GameOver", "Canvas/SettingsFromGameOver", [](game::CanvasButtons& b) { b.SettingsFromGameOver1(); },
       [](game::CanvasButtons& b) { b.ReturnFromSettingsToGameOver(); }, "Canvas/SettingsFromGameOver/Frame/Back"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // The starting panel is switched on by hand rather than reached by playing, so the time scale
    // that belongs to it is set by hand too: 0 for the pause panel, 1 for the other two. Opening
    // the settings must leave that value alone.
    w.find(c.from).set_active(true);
    const float scale = std::string(c.from) == "Canvas/PausePanel" ? 0.f : 1.f;
    w.engine->time().time_scale = scale;
    c.open(*canvas);
    EXPECT_TRUE(shown(c.settings));
    EXPECT_FALSE(shown(c.from));
    EXPECT_EQ(time_scale(), scale) << "settings keep the time as it was";
    // The panel's own back button takes the player back where they came from.
    ASSERT_TRUE(w.find(c.back_button).get_component<eng::Button>()->accepts_input());
    w.find(c.back_button).get_component<eng::Button>()->click();
    EXPECT_FALSE(shown(c.settings));
    EXPECT_TRUE(shown(c.from));
    c.open(*canvas);
    c.back(*canvas);
    EXPECT_TRUE(shown(c.from));
    // Hides this place again, so that the next case starts with only its own panel open.
    w.find(c.from).set_active(false);
  }
}

// Checks the wiring stored in the canvas template by operation name, without clicking. Renaming
// one of these methods or adding a second call to a button shows up here. The size is asserted
// first because calls[0] needs an entry.
TEST_F(RunScreen, SettingsButtonsOfEachPlaceCallTheirPanel) {
  open();
  struct Case {
    const char* button;
    const char* operation;
  };
  for (const Case& c : {Case{"Canvas/Menu/SettingsButton", "Settings1"},
                        Case{"Canvas/PausePanel/Frame/SettingsButton", "SettingsFromPause1"},
                        Case{"Canvas/GameOver/Frame/SettingsButton", "SettingsFromGameOver1"}}) {
    const auto& calls = w.find(c.button).get_component<eng::Button>()->on_click;
    ASSERT_EQ(calls.size(), 1u) << c.button;
    EXPECT_EQ(calls[0].operation, c.operation) << c.button;
  }
}

TEST_F(RunScreen, GameOverShowsTheRunAndTheRecordOnce) {
  w.prefs().set<float>(game::keys::Score, 200);
  open();
  canvas->StartRun();
  // Only the counter's object is moved, not the hero. The test asks no more than that the distance
  // ends up above the saved 200; the expected text is built from counter->distance itself.
  w.find("Admob").set_position({1400 + 25000, 0});  // far past the record
  counter->EarnedCrystals = 61;
  counter->EarnedRubies = 4;
  w.frame();
  // With six revives used there is no further offer, so death leads straight to the game-over
  // panel.
  damage->revived = 6;
  damage->currenthealth = 0;
  // run_until returns the seconds it waited, so this bounds the delay on both sides: the panel may
  // open no sooner than 2.4 s after death and no later than 3.5 s.
  ASSERT_GE(w.run_until([&] { return shown("Canvas/GameOver"); }, 3.5), 2.4);
  w.frame();
  auto text = [&](const char* name) { return w.get<eng::Text>(std::string("Canvas/GameOver/Frame/") + name).text; };
  ASSERT_GT(counter->distance, 200);
  const std::string run = game::whole_number(counter->distance, " m");
  EXPECT_EQ(text("GMDistanceText"), run);
  EXPECT_EQ(text("GMScoreDistanceText"), run) << "the new best";
  EXPECT_EQ(text("GMEarnedCrystals"), "61");
  EXPECT_EQ(text("GMEarnedRubies"), "4");
  // This colour marks a beaten record; the test for a run below the record checks that the cup
  // does not have it.
  EXPECT_EQ(w.get<eng::Image>("Canvas/GameOver/Frame/ScoreCup").color, (eng::Color{1, 0.5f, 0, 1}));
  // Counts the tagged objects, leaving out those already waiting for removal, so a player on its
  // way out is not taken for a second one.
  auto menu_music = [&] {
    int n = 0;
    for (const auto& o : w.scene().objects())
      if (o->compare_tag("MenuMusic") && !o->removal_pending()) ++n;
    return n;
  };
  EXPECT_EQ(menu_music(), 1) << "the menu music starts over the game-over panel";
  // To the settings and back: prepared once.
  canvas->SettingsFromGameOver1();
  // Coming back makes the game-over panel active a second time. If its preparation ran again, a
  // second menu music would be counted below.
  canvas->ReturnFromSettingsToGameOver();
  w.frame();
  EXPECT_EQ(menu_music(), 1);
  // Its buttons leave through the scene flow.
  for (const char* b : {"ToMenu", "PlayAgain"})
    EXPECT_TRUE(w.find(std::string("Canvas/GameOver/Frame/") + b).get_component<eng::Button>()->accepts_input()) << b;
  EXPECT_FALSE(w.find("Canvas/GameOver/Frame/X2Button").get_component<eng::Button>()->interactable())
      << "the double-reward video waits for its flow";
}

// Watch last, Watch best and Share best stand just under the game-over panel, where the eye is
// after reading it, on every shape of window; not at the foot of a tall screen.
TEST_F(RunScreen, TheWatchButtonsStandJustUnderTheGameOverPanel) {
  open();
  w.find("Canvas/GameOver").set_active(true);
  struct Size {
    int w, h;
  };
  // Landscape, portrait, a tall and a wide phone shape, and 4:3. A layout tied to the window's
  // edge instead of the panel would pass on some of these and fail on others.
  for (const Size s : {Size{1280, 720}, Size{720, 1280}, Size{1080, 2340}, Size{2340, 1080}, Size{1024, 768}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    w.engine->ui().set_screen_size(s.w, s.h);
    // The frame lays the canvas out for the new size; the rectangles are read only after it.
    w.frame();
    const eng::UiRect panel = w.get<eng::RectTransform>("Canvas/GameOver/Frame").screen_rect();
    // Screen y grows downwards, so the bottom edge is y plus height and "under" means a larger y.
    const float panel_bottom = panel.y + panel.h;
    for (const char* b : {"WatchLast", "WatchBest", "ShareBest"}) {
      const eng::UiRect r = w.get<eng::RectTransform>(std::string("Canvas/GameOver/WatchBar/") + b).screen_rect();
      EXPECT_GE(r.y, panel_bottom) << b << ": under the panel, not over it";
      // The gap may be at most a twentieth of the window's height: 36 pixels at 1280x720, 117 at
      // 1080x2340.
      EXPECT_LE(r.y - panel_bottom, 0.05f * static_cast<float>(s.h)) << b << ": near it";
      EXPECT_LE(r.y + r.h, static_cast<float>(s.h)) << b << ": on the screen";
      EXPECT_GE(r.x, 0.f) << b;
      EXPECT_LE(r.x + r.w, static_cast<float>(s.w)) << b;
    }
  }
}

TEST_F(RunScreen, GameOverBelowTheRecordLeavesTheCupPlain) {
  w.prefs().set<float>(game::keys::Score, 500);
  open();
  w.find("Admob").set_position({1400 + 1000, 0});
  w.frame();
  ASSERT_LT(counter->distance, 500);
  // The panel is opened directly, without a death, and no frame runs before the checks. The record
  // text and the cup must therefore be right as soon as the panel is active. The saved 500 stays,
  // as the run is shorter.
  w.find("Canvas/GameOver").set_active(true);
  EXPECT_EQ(w.get<eng::Text>("Canvas/GameOver/Frame/GMScoreDistanceText").text, "500 m");
  EXPECT_NE(w.get<eng::Image>("Canvas/GameOver/Frame/ScoreCup").color, (eng::Color{1, 0.5f, 0, 1}));
}

// The revive offer: which buttons each revive count shows, and which are inert with these balances.
struct Offer {
  // Revives already used when the hero dies; this alone decides which prices are offered.
  int revived;
  float crystals, rubies;
  // A button not listed here is expected to be hidden. The pressable flag of ButtonAdd is not
  // checked.
  std::vector<std::pair<const char*, bool>> shown;  // button, pressable
};

// The fixture already brings in testing::Test, so only WithParamInterface is added for GetParam();
// TestWithParam would bring in a second Test base.
class ReviveOffer : public RunScreen, public ::testing::WithParamInterface<Offer> {};

TEST_P(ReviveOffer, ShowsThisRevivesPricesAndDimsWhatCannotBePaid) {
  const Offer& o = GetParam();
  w.prefs().set<float>(game::keys::Crystals, o.crystals);
  w.prefs().set<float>(game::keys::Rubies, o.rubies);
  open();
  canvas->StartRun();
  // Set before the death, because the panel picks its buttons for this count when it opens.
  damage->revived = o.revived;
  die_and_wait_for_offer();
  w.frame();
  const char* all[] = {"ButtonAdd", "Button3R",  "Button500C", "Button5R", "Button1000C",
                       "Button10R", "Button15R", "Button20R",  "Button25R"};
  for (const char* b : all) {
    const std::string path = std::string("Canvas/RevivePanel/Frame/") + b;
    bool expected_shown = false, pressable = false;
    for (const auto& [name, p] : o.shown)
      if (std::string(name) == b) expected_shown = true, pressable = p;
    EXPECT_EQ(shown(path), expected_shown) << b;
    // A hidden button has no state worth checking, and ButtonAdd has no price that a balance could
    // fail to cover.
    if (!expected_shown || std::string(b) == "ButtonAdd") continue;
    EXPECT_EQ(w.find(path).get_component<eng::Button>()->interactable(), pressable) << b;
    // A price that can't be paid stays visible at half opacity and takes no press, so the player
    // still sees what it would cost.
    EXPECT_EQ(w.find(path).get_component<eng::Image>()->color.a, pressable ? 1.f : 0.5f) << b;
  }
  EXPECT_FALSE(shown("Canvas/CrystalsText")) << "the run's read-outs make way for the owned totals";
  EXPECT_EQ(w.get<eng::Text>("Canvas/RevivePanel/Frame/Owned/AllCrystalsT").text, game::whole_number(o.crystals));
}

// The balances sit on both sides of each limit. With no revive used, 2 rubies leave Button3R
// dimmed and 3 enable it; after one revive, 500 crystals pay and 499 do not, while 4 rubies fail
// and 5 pay. From the third revive used on, only rubies are taken: the 5000 crystals in that row
// bring up no crystal button.
INSTANTIATE_TEST_SUITE_P(Prices, ReviveOffer,
                         ::testing::Values(Offer{0, 0, 2, {{"ButtonAdd", false}, {"Button3R", false}}},
                                           Offer{0, 0, 3, {{"ButtonAdd", false}, {"Button3R", true}}},
                                           Offer{1, 500, 4, {{"Button500C", true}, {"Button5R", false}}},
                                           Offer{1, 499, 5, {{"Button500C", false}, {"Button5R", true}}},
                                           Offer{2, 1000, 9, {{"Button1000C", true}, {"Button10R", false}}},
                                           Offer{3, 5000, 15, {{"Button15R", true}}},
                                           Offer{4, 0, 19, {{"Button20R", false}}},
                                           Offer{5, 0, 25, {{"Button25R", true}}}));

// The run starts with 12 saved rubies and earns 2. The price of 5 comes off the starting total, 12
// - 5 = 7, and the earned 2 stay apart. One frame later the save holds the sum, 7 + 2 = 9.
TEST_F(RunScreen, PayingLowersTheStartingTotalAndRevives) {
  w.prefs().set<float>(game::keys::Rubies, 12);
  open();
  canvas->StartRun();
  counter->EarnedRubies = 2;
  damage->revived = 1;
  die_and_wait_for_offer();
  w.get<game::ReviveScript>("Canvas/RevivePanel").Revive5R();
  EXPECT_EQ(counter->StartingRubies, 7);
  EXPECT_EQ(damage->revived, 2);
  EXPECT_EQ(damage->currenthealth, 1);
  EXPECT_FALSE(shown("Canvas/RevivePanel"));
  EXPECT_TRUE(shown("Canvas/CrystalsText"));
  EXPECT_TRUE(shown("Canvas/RubiesText"));
  w.frame();
  EXPECT_EQ(w.prefs().get<float>(game::keys::Rubies, -1), 9);
}

TEST_F(RunScreen, APaymentTheBalanceNoLongerCoversIsRefused) {
  w.prefs().set<float>(game::keys::Crystals, 600);
  open();
  canvas->StartRun();
  damage->revived = 1;
  die_and_wait_for_offer();
  auto& button = *w.find("Canvas/RevivePanel/Frame/Button500C").get_component<eng::Button>();
  ASSERT_TRUE(button.interactable()) << "affordable when the panel opened";
  // Lowers the balance behind the open panel. The next call goes to Revive500C() itself and not
  // through the button, so the method has to check the balance on its own instead of relying on
  // the button being dimmed.
  counter->StartingCrystals = 200;  // spent elsewhere since
  w.frame();
  w.get<game::ReviveScript>("Canvas/RevivePanel").Revive500C();
  EXPECT_EQ(counter->StartingCrystals, 200) << "nothing taken";
  EXPECT_EQ(damage->revived, 1);
  EXPECT_LT(damage->currenthealth, 1);
  EXPECT_TRUE(shown("Canvas/RevivePanel")) << "the offer stays open";
  EXPECT_FALSE(button.interactable());
  w.frame();
  EXPECT_EQ(w.prefs().get<float>(game::keys::Crystals, -1), 200);
}

// One ruby is less than the first price of 3, so a revive that charged anything would either be
// refused or change the total. The count still goes up, which makes the next offer dearer.
TEST_F(RunScreen, TheVideoReviveIsFree) {
  w.prefs().set<float>(game::keys::Rubies, 1);
  open();
  canvas->StartRun();
  die_and_wait_for_offer();
  w.get<game::ReviveScript>("Canvas/RevivePanel").ReviveAD();
  EXPECT_EQ(damage->revived, 1);
  EXPECT_EQ(counter->StartingRubies, 1);
}

TEST_F(RunScreen, SevenRevivesOrMoreCloseTheOfferForTheGameOverPanel) {
  open();
  // Counts 0 to 5 have an offer; 6 is the first without one. The panel closes itself and opens
  // game over while it is being activated, so no frame is needed before the checks.
  damage->revived = 6;
  w.find("Canvas/RevivePanel").set_active(true);
  EXPECT_FALSE(shown("Canvas/RevivePanel"));
  EXPECT_TRUE(shown("Canvas/GameOver"));
}

TEST_F(RunScreen, SkipGivesTheRubyMarksTheTutorialDoneAndHidesPause) {
  struct Case {
    bool bonus;
    int level;
    float rubies;
  };
  // The ruby is doubled only when the bonus is running and its level is high enough: level 2 with
  // the bonus still gives 1, level 3 gives 2, and level 6 without the bonus gives 1.
  for (const Case& c : {Case{false, 0, 1}, Case{true, 2, 1}, Case{true, 3, 2}, Case{false, 6, 1}}) {
    SCOPED_TRACE("bonus " + std::to_string(c.bonus) + ", level " + std::to_string(c.level));
    GameWorld fresh;
    w.engine.swap(fresh.engine);
    open();
    canvas->StartRun();
    counter->X2Bonus = c.bonus;
    counter->X2Upgrades = c.level;
    canvas->Skip();
    EXPECT_EQ(counter->EarnedRubies, c.rubies);
    // Read straight after Skip() with no frame between, so the mark has to be written by the call
    // itself.
    EXPECT_EQ(w.prefs().get<int>(game::keys::TutorialIsFinished, 0), 1);
    EXPECT_FALSE(shown("Canvas/Pause"));
    w.engine.swap(fresh.engine);
  }
}

// Each Escape goes back one layer. From the settings over a paused run, the first returns to the
// pause panel with time still at 0, and only the second resumes the run.
TEST_F(RunScreen, EscapePausesBacksOutOfPanelsAndDeclinesTheOffer) {
  open();
  key(eng::Key::escape);
  EXPECT_TRUE(shown("Canvas/Menu")) << "nothing to pause before the run";
  canvas->Settings1();
  key(eng::Key::escape);
  EXPECT_FALSE(shown("Canvas/Settings"));
  EXPECT_TRUE(shown("Canvas/Menu"));

  canvas->StartRun();
  key(eng::Key::escape);
  EXPECT_TRUE(shown("Canvas/PausePanel"));
  EXPECT_EQ(time_scale(), 0);
  canvas->SettingsFromPause1();
  key(eng::Key::escape);
  EXPECT_TRUE(shown("Canvas/PausePanel")) << "back from the settings to pause";
  EXPECT_EQ(time_scale(), 0);
  key(eng::Key::escape);
  EXPECT_FALSE(shown("Canvas/PausePanel"));
  EXPECT_EQ(time_scale(), 1);

  die_and_wait_for_offer();
  // On the offer, Escape does what Cancel() does: the panel is removed and game over opens. The
  // same key stroke must not pause as well, which the time scale of 1 shows.
  key(eng::Key::escape);
  EXPECT_TRUE(shown("Canvas/GameOver"));
  EXPECT_EQ(w.scene().find_path("Canvas/RevivePanel"), nullptr);
  EXPECT_EQ(time_scale(), 1) << "no pause over the game-over panel";
  canvas->SettingsFromGameOver1();
  key(eng::Key::escape);
  EXPECT_TRUE(shown("Canvas/GameOver"));
}

TEST_F(RunScreen, LosingFocusPausesARunAndWritesTheSave) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "run_screen_focus";
  // Clears what an earlier, interrupted run may have left, so the save starts empty.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // Restarts the world on a real save directory, since this test is about what reaches the disk.
    // The new engine needs a scene before open() can spawn into it.
    w.restart(testsupport::WorldOptions().saved_in(dir));
    w.empty_scene("Test");
    open();
    game::pause_for_focus_loss(*w.engine);
    EXPECT_NE(time_scale(), 0) << "the opening menu is not a run";
    canvas->StartRun();
    w.prefs().set<float>(game::keys::Crystals, 42);
    game::pause_for_focus_loss(*w.engine);
    EXPECT_EQ(time_scale(), 0);
    EXPECT_TRUE(shown("Canvas/PausePanel"));
    // A second store opened on the file reads what was really written. Asking w.prefs() would only
    // show the value in memory.
    eng::PrefStore on_disk(dir / "save.db");
    EXPECT_EQ(on_disk.get<float>(game::keys::Crystals, -1), 42) << "written when the focus went";
    game::pause_for_focus_loss(*w.engine);  // again while paused: stays paused, nothing toggles
    EXPECT_TRUE(shown("Canvas/PausePanel"));
    // The engine goes first and on_disk at the end of the block, so neither still has the save
    // open when the directory is removed.
    w.engine.reset();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
