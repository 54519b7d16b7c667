// The level rule: the curve, awards crossing several levels, the cap, a point for each level only
// once, and the inputs that must pay nothing.
#include "game/progression/level/experience.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/key_ranges.hpp"
#include "game/progress/keys.hpp"

namespace {

namespace keys = game::keys;

// A fresh store for each test, with the kind of every save key declared before anything is read or
// written.
struct Store {
  eng::PrefStore prefs;
  Store() { game::declare_save_keys(prefs); }
};

// Each total is the first experience value of its level, so the inverse must give that level at
// the total and the one before it a single point lower. The totals follow 500 * level + 50 * level
// * (level - 1): level 10 takes 5000 + 4500 = 9500.
TEST(LevelCurve, TotalsAndTheirInverse) {
  struct Case {
    int level, total;
  } const cases[] = {{0, 0}, {1, 500}, {2, 1100}, {10, 9500}, {59, 200600}, {60, 207000}, {100, 545000}};
  for (const Case& c : cases) {
    EXPECT_EQ(game::experience_for_level(c.level), c.total) << "level " << c.level;
    EXPECT_EQ(game::level_for_experience(c.total), c.level) << "at the total of level " << c.level;
    if (c.level > 0) {
      EXPECT_EQ(game::level_for_experience(c.total - 1), c.level - 1) << "just short of " << c.level;
    }
  }
  EXPECT_EQ(game::experience_for_level(-3), 0);
  // Levels above the cap cost the same as the cap, just as levels below 0 cost nothing.
  EXPECT_EQ(game::experience_for_level(500), game::experience_for_level(game::MaxLevel));
  EXPECT_EQ(game::level_for_experience(-5), 0);
  EXPECT_EQ(game::level_for_experience(std::numeric_limits<int>::max()), game::MaxLevel);
}

TEST(LevelCurve, EveryLevelTakesMoreThanTheOneBefore) {
  for (int level = 1; level < game::MaxLevel; ++level) {
    const int step = game::experience_for_level(level + 1) - game::experience_for_level(level);
    // Going from level 2 to level 3 takes 500 + 200 = 700.
    EXPECT_EQ(step, 500 + 100 * level) << level;
  }
  // Every total maps to the level whose range holds it.
  for (int xp = 0; xp <= game::experience_for_level(game::MaxLevel) + 10; xp += 37) {
    const int level = game::level_for_experience(xp);
    EXPECT_LE(game::experience_for_level(level), xp);
    // The cap has no next level; experience beyond it stays at the cap, so there is no upper bound
    // to check.
    if (level < game::MaxLevel) {
      EXPECT_GT(game::experience_for_level(level + 1), xp);
    }
  }
}

TEST(LevelCurve, LevelSixtyIsWeeksOfDailyRunsAway) {
  // Ten runs a day: the rule in the README.
  struct Case {
    float metres;
    int min_days, max_days;
  } const cases[] = {{2000, 44, 50}, {4500, 19, 23}, {8000, 10, 13}};
  for (const Case& c : cases) {
    // At 4.5 m a point, ten runs of 2000 m pay 20000 / 4.5 = 4444 points a day.
    const int per_day = static_cast<int>(10 * c.metres / game::MetresPerExperience);
    // Adding per_day - 1 rounds up, since a day begun counts as a whole one: 207000 / 4444 is a
    // little over 46, so 47 days.
    const int days = (game::experience_for_level(60) + per_day - 1) / per_day;
    EXPECT_GE(days, c.min_days) << c.metres << " m runs";
    EXPECT_LE(days, c.max_days) << c.metres << " m runs";
  }
}

TEST(LevelProgress, BarToTheNextLevel) {
  const game::LevelProgress start = game::level_progress(0);
  EXPECT_EQ(start.level, 0);
  EXPECT_EQ(start.to_next, 500);
  EXPECT_FLOAT_EQ(start.fraction, 0);
  const game::LevelProgress mid = game::level_progress(1100 + 350);  // level 2, which takes 700
  EXPECT_EQ(mid.level, 2);
  EXPECT_EQ(mid.into_level, 350);
  EXPECT_EQ(mid.to_next, 700);
  EXPECT_FLOAT_EQ(mid.fraction, 0.5f);
  // Past the cap there is no step to divide by, so the bar must read full with nothing left to
  // earn.
  const game::LevelProgress top = game::level_progress(game::experience_for_level(game::MaxLevel) + 99);
  EXPECT_EQ(top.level, game::MaxLevel);
  EXPECT_EQ(top.to_next, 0);
  EXPECT_FLOAT_EQ(top.fraction, 1);
}

TEST(RunExperience, OneRunCanCrossSeveralLevels) {
  Store s;
  s.prefs.set<int>(keys::lvlpoints, 4);  // points not yet spent stay
  // 42751.7 / 4.5 is just over 9500, which is exactly the total of level 10, so one award pays ten
  // points on top of the 4 held.
  const game::ExperienceAward a = game::award_run_experience_for(s.prefs, 42751.7f);  // a point every 4.5 m
  EXPECT_EQ(a.experience, 9500);
  EXPECT_EQ(a.level_before, 0);
  EXPECT_EQ(a.level_after, 10);
  EXPECT_EQ(a.points_added, 10);
  EXPECT_EQ(s.prefs.get<int>(keys::Experience, -1), 9500);
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), 10);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, -1), 14);
}

TEST(RunExperience, RunsAddUpAndEachLevelPaysOnce) {
  Store s;
  game::award_run_experience(s.prefs, 1600);  // 355
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, 0), 0);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, 0), 0);
  game::award_run_experience(s.prefs, 654);  // 145 more, 500: level 1 (the 1.5 m short of 4.5 pay nothing)
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), 1);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, -1), 1);
  game::award_run_experience(s.prefs, 5);  // still level 1: no second point for it
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), 1);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, -1), 1);
  EXPECT_EQ(s.prefs.get<int>(keys::Experience, -1), 501);
}

// Points are paid only for levels above the stored one. The curve asks 3500 for level 5 and 4500
// for level 6, so the first run neither lowers the level nor pays, and the second pays for level 6
// alone.
TEST(RunExperience, AStoredLevelAboveTheCurveIsKeptAndNotPaidAgain) {
  Store s;
  s.prefs.set<int>(keys::lvl, 5);              // an older save: level 5 without the experience
  game::award_run_experience(s.prefs, 12000);  // 2 666 is level 4 by the curve
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), 5);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, 0), 0);
  game::award_run_experience(s.prefs, 9000);  // 4 666: level 6, one level beyond the stored 5
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), 6);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, -1), 1);
}

// The first run passes the cap's total by far, yet the level rises by one and pays one point. The
// second adds experience but has no level left to pay for.
TEST(RunExperience, TheLevelStopsAtTheCap) {
  Store s;
  s.prefs.set<int>(keys::Experience, game::experience_for_level(game::MaxLevel) - 10);
  s.prefs.set<int>(keys::lvl, game::MaxLevel - 1);
  game::award_run_experience(s.prefs, 5000);
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), game::MaxLevel);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, -1), 1);
  game::award_run_experience(s.prefs, 100000);
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), game::MaxLevel);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, -1), 1);
}

// 0.9 m is a valid distance but only a fifth of a point, so it rounds down to nothing. Infinity
// pays nothing either, unlike the huge finite distance in the next test.
TEST(RunExperience, DistancesThatPayNothing) {
  const float bad[] = {0.f,
                       0.9f,
                       -250.f,
                       std::nanf(""),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (float metres : bad) {
    Store s;
    const game::ExperienceAward a = game::award_run_experience_for(s.prefs, metres);
    EXPECT_EQ(a.experience, 0) << metres;
    // The default of 0 accepts both an untouched key and a stored 0.
    EXPECT_EQ(s.prefs.get<int>(keys::Experience, 0), 0) << metres;
    EXPECT_EQ(s.prefs.get<int>(keys::lvl, 0), 0) << metres;
  }
}

TEST(RunExperience, AHugeDistanceCannotOverflowTheTotals) {
  Store s;
  s.prefs.set<int>(keys::Experience, 999'999'000);
  s.prefs.set<int>(keys::lvlpoints, 999'990);
  // 3e38 m makes far more points than an int can hold, and converting such a float to int is
  // undefined, so the award has to be bounded before the conversion. Both totals start close to
  // their tops: experience must end exactly on its own, and the points may rise by at most 10.
  game::award_run_experience(s.prefs, 3e38f);
  EXPECT_EQ(s.prefs.get<int>(keys::Experience, 0), 1'000'000'000);
  EXPECT_GE(s.prefs.get<int>(keys::lvlpoints, 0), 999'990);
  EXPECT_LE(s.prefs.get<int>(keys::lvlpoints, 0), 1'000'000);
}

TEST(ArenaExperience, CoinsWonPayTenEach) {
  Store s;
  game::award_arena_experience(s.prefs, 30);
  EXPECT_EQ(s.prefs.get<int>(keys::Experience, -1), 300);
  game::award_arena_experience(s.prefs, 20);  // 500: level 1
  EXPECT_EQ(s.prefs.get<int>(keys::lvl, -1), 1);
  EXPECT_EQ(s.prefs.get<int>(keys::lvlpoints, -1), 1);
  // A negative win must not take experience away, so the total stays at 300 + 200 = 500.
  game::award_arena_experience(s.prefs, -40);
  game::award_arena_experience(s.prefs, 0);
  EXPECT_EQ(s.prefs.get<int>(keys::Experience, -1), 500);
}

TEST(RunExperience, OnlyTheTutorialPaysNothing) {
  EXPECT_FALSE(game::run_scene_pays_experience("Tutorial"));
  for (const char* scene : {"Game", "Game1", "Arena"}) EXPECT_TRUE(game::run_scene_pays_experience(scene)) << scene;
}

}  // namespace
