// The run counter: distance and best distance, the crystal and ruby totals written to the save
// store every frame, the double-reward bonus and its time, the video's doubling, and the record
// display on the game-over panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/run/pickups/pickup_world.hpp"

namespace {

using pickuptest::PickupWorld;

// The counter alone on "Admob", with its read-outs; no hero.
class CounterWorld : public gametest::GameWorld {
 public:
  // The step of 1/50 s matches the pick-up world, so times given to run() mean the same number of
  // frames in both.
  CounterWorld() : GameWorld(1.0 / 50) {}
  // Save-store values must be set before this call, since the counter reads them while it is
  // spawned. counter_fields is pasted after the last field of its JSON entry, so a non-empty
  // string has to begin with a comma.
  void build(const std::string& counter_fields = "") {
    spawn(R"([
      {"name": "DistanceStart", "position": [1400, 0]},
      {"name": "Texts", "children": [
        {"name": "Best", "components": [{"type": "Text"}]},
        {"name": "Distance", "components": [{"type": "Text"}]},
        {"name": "GMDistance", "components": [{"type": "Text"}]},
        {"name": "GMBest", "components": [{"type": "Text", "color": [1, 1, 1, 1]}]},
        {"name": "Cup", "components": [{"type": "Image", "sprite": null}]},
        {"name": "Bar", "components": [{"type": "Slider", "interactable": false}]},
        {"name": "Crystals", "components": [{"type": "Text"}]},
        {"name": "GMCrystals", "components": [{"type": "Text"}]},
        {"name": "Rubies", "components": [{"type": "Text"}]},
        {"name": "GMRubies", "components": [{"type": "Text"}]}]},
      {"name": "Admob", "tag": "Admob", "components": [
        {"type": "DistanceCalculator1", "start": "DistanceStart", "ScoreT": "Texts/Best",
         "GDistanceText": "Texts/Distance", "GMDistanceText": "Texts/GMDistance",
         "GMScoreDistanceText": "Texts/GMBest", "ScoreCup": "Texts/Cup", "ScoreSlider": "Texts/Bar",
         "GEarnedCrystals": "Texts/Crystals", "GMEarnedCrystals": "Texts/GMCrystals",
         "GEarnedRubies": "Texts/Rubies", "GMEarnedRubies": "Texts/GMRubies")" +
          counter_fields + R"(}]}
    ])");
    counter = &get<game::DistanceCalculator1>("Admob");
    admob = &find("Admob");
  }
  std::string text(const std::string& name) { return get<eng::Text>("Texts/" + name).text; }
  // Puts the counter's object `metres` into the run.
  void run_to(float metres) { admob->set_position({metres * 25, 0}); }  // 25 units a metre

  // Null until build() has run. Both point at objects the scene owns, so they must not be used
  // once the scene has been replaced.
  game::DistanceCalculator1* counter = nullptr;
  eng::GameObject* admob = nullptr;
};

TEST(RunCounter, CreationReadsTheTotalsAndShowsTheBestDistance) {
  CounterWorld w;
  w.prefs().set<float>(game::keys::Crystals, 340);
  w.prefs().set<float>(game::keys::Rubies, 12);
  w.prefs().set<float>(game::keys::Score, 850.4f);
  // The three totals above are copied during this call, and the best-distance text is filled in by
  // it as well: no frame is run before the checks.
  w.build();
  EXPECT_EQ(w.counter->StartingCrystals, 340.f);
  EXPECT_EQ(w.counter->StartingRubies, 12.f);
  EXPECT_EQ(w.counter->Score, 850.4f);
  // Score and OldScore start equal. During the run Score rises with the distance while OldScore
  // stays as the record to compare against.
  EXPECT_EQ(w.counter->OldScore, 850.4f);
  EXPECT_EQ(w.text("Best"), "Best: 850 m");
}

TEST(RunCounter, AFirstRunStartsFromNothing) {
  CounterWorld w;
  // The 7 stands in the scene entry, and no Crystals key exists in the save store, so the value
  // from the scene must survive the read.
  w.build(R"(, "StartingCrystals": 7)");
  EXPECT_EQ(w.counter->StartingCrystals, 7.f) << "an absent key keeps the scene's crystals";
  EXPECT_EQ(w.counter->StartingRubies, 0.f);
  EXPECT_EQ(w.counter->Score, 0.f);
  EXPECT_EQ(w.text("Best"), "Best: 0 m");
}

// One row: a double-reward level and the bonus length in seconds it must lead to.
struct DurationCase {
  int level;
  float duration;
};
class BonusDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(BonusDuration, ComesFromTheDoubleRewardLevel) {
  const DurationCase& c = GetParam();
  CounterWorld w;
  w.prefs().set<int>(game::keys::X2Upgrades, c.level);
  w.build(R"(, "X2Duration": 7)");  // the scene's value shows where a level keeps it
  EXPECT_EQ(w.counter->X2Upgrades, c.level);
  EXPECT_EQ(w.counter->X2Duration, c.duration) << "level " << c.level;
}

// The scene's value of 7 survives at level 1 alone. Level 0 replaces it with 10, levels 2 to 4
// with 13, and levels 5 and 6 with 20, so level 0 is a case of its own and not the same as keeping
// the default.
INSTANTIATE_TEST_SUITE_P(Table, BonusDuration,
                         ::testing::Values(DurationCase{0, 10}, DurationCase{1, 7}, DurationCase{2, 13},
                                           DurationCase{3, 13}, DurationCase{4, 13}, DurationCase{5, 20},
                                           DurationCase{6, 20}));

TEST(RunCounter, DistanceIsMetresFromTheStartAndRaisesTheBest) {
  CounterWorld w;
  w.prefs().set<float>(game::keys::Score, 100);
  w.build();
  w.frame();
  EXPECT_EQ(w.counter->distance, 0.f);
  EXPECT_EQ(w.text("Distance"), "0 m");
  // 123.4 m puts the object at x = 3085. Noughts lie at x = 0, where the object was spawned, and
  // not at DistanceStart's x of 1400.
  w.run_to(123.4f);
  w.frame();
  EXPECT_NEAR(w.counter->distance, 123.4f, 1e-3);
  EXPECT_EQ(w.text("Distance"), "123 m");
  EXPECT_EQ(w.text("GMDistance"), "123 m");
  // The new best reaches the save store in the same frame that raised it, without waiting for the
  // game over.
  EXPECT_NEAR(w.prefs().get<float>(game::keys::Score, 0), 123.4f, 1e-3);
  w.run_to(50);  // put back (the tutorial's spikes do that)
  w.frame();
  EXPECT_EQ(w.text("Distance"), "123 m") << "the count never runs backwards";
  EXPECT_NEAR(w.counter->Score, 123.4f, 1e-3) << "the best distance never goes down";
  EXPECT_NEAR(w.prefs().get<float>(game::keys::Score, 0), 123.4f, 1e-3);
  // Score has moved on to 123.4 by now; had OldScore moved with it, the record display could not
  // tell a beaten record from an equalled one.
  EXPECT_EQ(w.counter->OldScore, 100.f) << "the record the run set out to beat";
}

TEST(RunCounter, BehindTheStartTheDistanceReadsNeverMinusZero) {
  CounterWorld w;
  w.build();
  w.run_to(-0.3f);
  w.frame();
  // -0.3 m would round to a negative zero and could print as "-0 m", so this case pins the sign as
  // well as the number.
  EXPECT_EQ(w.text("Distance"), "0 m");
  // The default of -1 reveals a missing key: any best distance written, even 0, would come back in
  // its place.
  EXPECT_EQ(w.prefs().get<float>(game::keys::Score, -1), -1.f) << "no best distance written for running back";
}

TEST(RunCounter, TotalsAreWrittenEveryFrame) {
  CounterWorld w;
  w.prefs().set<float>(game::keys::Crystals, 100);
  w.prefs().set<float>(game::keys::Rubies, 10);
  w.build();
  // The saved figure is the starting total plus this run's earnings, worked out anew in each
  // frame. Adding the earnings to the saved figure instead would give 100, 101, 103, 106 and fail
  // from the second round on.
  for (int i = 1; i <= 5; ++i) {
    w.counter->SetCrystal(1);
    w.counter->SetRuby(1);
    w.frame();
    EXPECT_EQ(w.prefs().get<float>(game::keys::Crystals, 0), 100.f + i) << "frame " << i;
    EXPECT_EQ(w.prefs().get<float>(game::keys::Rubies, 0), 10.f + i) << "frame " << i;
  }
  // The read-outs show what this run earned, 5, and not the saved totals of 105 and 15.
  EXPECT_EQ(w.text("Crystals"), "5");
  EXPECT_EQ(w.text("GMCrystals"), "5");
  EXPECT_EQ(w.text("Rubies"), "5");
  EXPECT_EQ(w.text("GMRubies"), "5");
  // A revive paid in crystals lowers the starting total; the next frame writes what is left.
  w.counter->StartingCrystals -= 50;
  // 100 - 50 + 5 = 55: spending comes off the starting total, so the run's own earnings and their
  // read-outs are left as they were.
  w.frame();
  EXPECT_EQ(w.prefs().get<float>(game::keys::Crystals, 0), 55.f);
  EXPECT_EQ(w.counter->Crystals, 55.f);
}

TEST(RunCounter, WhatARunCollectedIsKeptWhenTheSceneIsLeft) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "voskari_run_counter_save";
  // Clears what an interrupted earlier run may have left behind, as old totals in the file could
  // change the result.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // The inner block ends the world and the second store before the directory is deleted, so
    // neither still has the save file open.
    CounterWorld w;
    // Restarting moves the world onto a save file in dir, so it comes before the keys are set and
    // the scene is built.
    w.restart(testsupport::WorldOptions().saved_in(dir));
    w.empty_scene("Game");
    w.prefs().set<float>(game::keys::Crystals, 20);
    w.build();
    w.run_to(42);
    w.counter->SetCrystal(3);
    w.counter->SetRuby(2);
    w.frame();
    // Left half-way, with no game over: the next scene starts from the written totals.
    w.engine->set_scene(std::make_unique<eng::Scene>(*w.engine, "Menu"));
    // A second store opened on the same file sees what has reached the disk, not values the
    // running world merely holds in memory: 20 + 3 crystals, 0 + 2 rubies and 42 m.
    eng::PrefStore file(dir / "save.db");
    EXPECT_EQ(file.get<float>(game::keys::Crystals, 0), 23.f);
    EXPECT_EQ(file.get<float>(game::keys::Rubies, 0), 2.f);
    EXPECT_EQ(file.get<float>(game::keys::Score, 0), 42.f);
  }
  std::filesystem::remove_all(dir);
}

// ---- the double-reward bonus ---------------------------------------------------------------------

struct RewardCase {
  // Whether the bonus is on; the level matters for rubies only while it is.
  bool bonus;
  int level;
  float crystal, ruby;  // what one of each gives
};
class DoubleReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(DoubleReward, CrystalsDoubleWhileOnRubiesFromLevelThree) {
  const RewardCase& c = GetParam();
  CounterWorld w;
  w.prefs().set<int>(game::keys::X2Upgrades, c.level);
  w.build();
  w.counter->X2Bonus = c.bonus;
  // SetCrystal adds to the run's earnings, doubling included, at once, so no frame is needed
  // before the checks.
  w.counter->SetCrystal(1);
  w.counter->SetRuby(1);
  EXPECT_EQ(w.counter->EarnedCrystals, c.crystal) << "bonus " << c.bonus << ", level " << c.level;
  EXPECT_EQ(w.counter->EarnedRubies, c.ruby) << "bonus " << c.bonus << ", level " << c.level;
}

// Crystals double at any level tested, even 0. Rubies do not at level 2 and do at 3, which places
// their threshold; without the bonus, level 6 changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, DoubleReward,
                         ::testing::Values(RewardCase{false, 0, 1, 1}, RewardCase{false, 6, 1, 1},
                                           RewardCase{true, 0, 2, 1}, RewardCase{true, 2, 2, 1},
                                           RewardCase{true, 3, 2, 2}, RewardCase{true, 6, 2, 2}));

TEST(DoubleReward, APickedUpCrystalAndRubyCountDoubleWhileTheBonusIsOn) {
  PickupWorld w;
  w.prefs().set<int>(game::keys::X2Upgrades, 3);
  w.build_run();
  // The three lie in the running hero's path at 40, 80 and 120 units, so the bonus is already on
  // when the crystal and the ruby are reached.
  eng::Ref<eng::GameObject> bonus = &w.place("X2", 40, 20);
  eng::Ref<eng::GameObject> crystal = &w.place("Crystal2", 80, 20);
  eng::Ref<eng::GameObject> ruby = &w.place("Ruby", 120, 20);
  w.start_running();
  // Waiting for the farthest item is enough, as the hero passes the other two on the way.
  ASSERT_GE(w.run_until([&] { return PickupWorld::gone(ruby); }, 3), 0);
  EXPECT_TRUE(PickupWorld::gone(bonus));
  EXPECT_TRUE(PickupWorld::gone(crystal));
  // Crystal2 is worth 2 and counts twice, giving 4; the ruby is worth 1 and gives 2, since level 3
  // has been reached.
  EXPECT_EQ(w.counter->EarnedCrystals, 4.f);
  EXPECT_EQ(w.counter->EarnedRubies, 2.f);
}

TEST(DoubleReward, LastsItsDurationThenEnds) {
  CounterWorld w;
  w.build();  // level 0: 10 s
  w.counter->X2Bonus = true;
  // 9.9 s and then 0.2 s more straddle the 10 s end, which leaves room for a few frames of drift.
  w.run(9.9);
  EXPECT_TRUE(w.counter->X2Bonus);
  w.run(0.2);
  EXPECT_FALSE(w.counter->X2Bonus);
  // The timer has to return to zero as well, or the next bonus would start with part of its time
  // already used.
  EXPECT_EQ(w.counter->X2Timer, 0.f);
}

TEST(DoubleReward, ASecondBonusGivesTheFullTimeFromWhenItIsTaken) {
  PickupWorld w;
  w.build_run();
  // The hero stands still; each bonus is put on it when it is due.
  eng::Ref<eng::GameObject> first = &w.place("X2", w.hero->position().x, w.hero->position().y);
  w.frame();
  w.frame();
  ASSERT_TRUE(PickupWorld::gone(first));
  ASSERT_TRUE(w.counter->X2Bonus);
  // Leaves about 2 s of the first bonus. If the second pick-up merely left the old timer running,
  // the bonus would end long before the check 9.8 s later.
  w.run(8);
  eng::Ref<eng::GameObject> second = &w.place("X2", w.hero->position().x, w.hero->position().y);
  w.frame();
  w.frame();
  ASSERT_TRUE(PickupWorld::gone(second));
  w.run(9.8);  // 17.8 s after the first: past its 10 s, within the second's
  EXPECT_TRUE(w.counter->X2Bonus);
  // Brings the time since the second pick-up to about 10.2 s, just past its full 10 s; times that
  // added up, 20 s from the first, would still be running here.
  w.run(0.4);
  EXPECT_FALSE(w.counter->X2Bonus);
}

TEST(DoubleReward, TheVideoDoublesThisRunsEarningsAndTheNextFrameSavesThem) {
  CounterWorld w;
  w.prefs().set<float>(game::keys::Crystals, 500);
  w.prefs().set<float>(game::keys::Rubies, 40);
  w.build();
  w.counter->SetCrystal(60);
  w.counter->SetRuby(3);
  w.frame();
  // Only the earnings double, not the starting totals: 500 + 120 = 620 crystals and 40 + 6 = 46
  // rubies. The save store follows at the next frame, so one must run after this call.
  w.counter->X2Ad();
  EXPECT_EQ(w.counter->EarnedCrystals, 120.f);
  EXPECT_EQ(w.counter->EarnedRubies, 6.f);
  w.frame();
  EXPECT_EQ(w.prefs().get<float>(game::keys::Crystals, 0), 620.f);
  EXPECT_EQ(w.prefs().get<float>(game::keys::Rubies, 0), 46.f);
  EXPECT_EQ(w.text("GMCrystals"), "120");
  EXPECT_EQ(w.text("GMRubies"), "6");
}

// ---- the record display on the game-over panel ------------------------------------------------------

struct RecordCase {
  const char* what;
  float old_best, run;  // metres
  // The slider's expected value: this run's distance divided by the record it set out to beat,
  // held to 1 at most.
  float bar;
  bool orange;
  const char* best_text;
};
class RecordDisplay : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordDisplay, ShowsTheBestDistanceThisRunAgainstItAndTheRecordInOrange) {
  const RecordCase& c = GetParam();
  CounterWorld w;
  w.prefs().set<float>(game::keys::Score, c.old_best);
  w.build();
  w.run_to(c.run);
  // The frame has to come before SetScoreSlider, because it is what turns the object's position
  // into the distance and raises the best.
  w.frame();
  w.counter->SetScoreSlider();
  EXPECT_NEAR(w.get<eng::Slider>("Texts/Bar").value(), c.bar, 1e-4) << c.what;
  EXPECT_EQ(w.text("GMBest"), c.best_text) << c.what;
  const eng::Color orange{1, 0.5f, 0, 1}, white{1, 1, 1, 1};
  EXPECT_EQ(w.get<eng::Text>("Texts/GMBest").color, c.orange ? orange : white) << c.what;
  EXPECT_EQ(w.get<eng::Image>("Texts/Cup").color, c.orange ? orange : white) << c.what;
}

// 50 / 200 gives 0.25 and 199.5 / 200 gives 0.9975. Equalling the record already counts as one.
// With an old best of 0 there is nothing to divide by: any distance fills the bar, while 0 against
// 0 leaves it empty yet still orange. The text shows the best including this run, so 320 replaces
// 200.
INSTANTIATE_TEST_SUITE_P(Table, RecordDisplay,
                         ::testing::Values(RecordCase{"short of the record", 200, 50, 0.25f, false, "200 m"},
                                           RecordCase{"just short", 200, 199.5f, 0.9975f, false, "200 m"},
                                           RecordCase{"equalled", 200, 200, 1, true, "200 m"},
                                           RecordCase{"beaten", 200, 320, 1, true, "320 m"},
                                           RecordCase{"first run", 0, 12, 1, true, "12 m"},
                                           RecordCase{"no distance at all", 0, 0, 0, true, "0 m"}));

TEST(RecordDisplay, TheGameOverPanelFillsItWhenItIsShown) {
  PickupWorld w;
  w.prefs().set<float>(game::keys::Score, 400);
  // Spawned before build_run, because the counter's entry refers to "Bar" by name and that object
  // has to exist by then.
  w.spawn(R"([{"name": "GameOver", "active": false}, {"name": "Bar", "components": [{"type": "Slider"}]}])");
  w.build_run(R"(, "ScoreSlider": "Bar")");
  w.damage->GameOver = &w.find("GameOver");
  w.find("Admob").set_position({2500, 0});  // 100 m
  w.frame();
  // Still empty after a frame at 100 m: the per-frame update does not touch the slider.
  EXPECT_EQ(w.get<eng::Slider>("Bar").value(), 0.f);
  // Showing the panel is what fills the bar, with 100 / 400 = 0.25.
  w.damage->GameOver1();
  EXPECT_TRUE(w.find("GameOver").active_self());
  EXPECT_NEAR(w.get<eng::Slider>("Bar").value(), 0.25f, 1e-4);
}

}  // namespace
