// What the balance report promises, kept by the suite: the expert bot gets through every section
// of both pools on its own, the good one through each at least once in three tries (so none is a
// dead end), and the expert through the first twenty sections of a real
// run without a hazard touching it, and the good bot runs 300 m (median) on an empty save, paid in
// coins as it runs. The bot plays through the input layer, so these also catch a control that
// stops answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/bot/campaign.hpp"
#include "game/bot/section_trial.hpp"
#include "game/bot/skill.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "tests/support/scene_world.hpp"

namespace {

using game::bot::Campaign;
using game::bot::CampaignOptions;
using game::bot::RunBot;
using game::bot::skill_named;

TEST(BalanceBot, ExpertPassesEverySectionOfBothPoolsOnItsOwn) {
  testsupport::SceneWorld w;
  RunBot bot(*skill_named("expert"), 1);
  const std::vector<std::string> sections = game::bot::course_sections(*w.engine);
  ASSERT_GE(sections.size(), 30u);
  for (const std::string& name : sections) {
    const game::bot::SectionTrial t = game::bot::try_section(*w.engine, bot, name);
    EXPECT_TRUE(t.passed) << name << ": " << t.stopped << " " << t.hurt_by << " at " << t.reached << " of " << t.width;
  }
}

TEST(BalanceBot, NoSectionIsADeadEndForAGoodPlayer) {
  // A good player gets through every section on its own at least once in three tries; and, when it
  // chooses to, climbs the planks to the arena's gate.
  testsupport::SceneWorld w;
  RunBot bot(*skill_named("good"), 1);
  for (const std::string& name : game::bot::course_sections(*w.engine)) {
    std::string why;
    bool passed = false;
    for (int t = 0; t < 3 && !passed; ++t) {
      const game::bot::SectionTrial r = game::bot::try_section(*w.engine, bot, name);
      passed = r.passed;
      why += " " + r.stopped + " " + r.hurt_by;
    }
    EXPECT_TRUE(passed) << name << ":" << why;
  }
  bot.set_take_gate(true);
  const game::bot::SectionTrial r = game::bot::try_section(*w.engine, bot, "Ridge19");
  EXPECT_EQ(r.stopped, "gate") << "reached " << r.reached << ", " << r.hurt_by;
}

// The bot tries a section on its own `tries` times and gets through at least `at_least` of them.
void expect_passes(testsupport::SceneWorld& w, RunBot& bot, const char* name, int at_least, int tries) {
  int passed = 0;
  std::string why;
  for (int t = 0; t < tries; ++t) {
    const game::bot::SectionTrial r = game::bot::try_section(*w.engine, bot, name);
    passed += r.passed;
    if (!r.passed) why += " " + r.stopped + " " + r.hurt_by;
  }
  EXPECT_GE(passed, at_least) << name << ":" << why;
}

TEST(BalanceBot, AGoodPlayerPassesTheSectionsAPersonPassesNearlyEveryTime) {
  // The cricket before a spike, whose bite and the spike a square body caught unless the jump came
  // within a unit or two of the middle; and the short planks in steps, where the hero drops off the
  // first under the second. A good player's timing (± 60 ms) clears both nearly every time.
  testsupport::SceneWorld w;
  RunBot bot(*skill_named("good"), 1);
  for (const char* name : {"Ridge13", "Ridge08"}) expect_passes(w, bot, name, 8, 10);
}

TEST(BalanceBot, AGoodPlayerThrowsTheLeafOnlyWhileItCanStillJumpAfter) {
  // With a damage tier the leaf hurts, and the bot throws it at enemies ahead; but a throw holds the
  // hero still, its jump hidden, and the hero's copy (Ridge17) or a chaser beside a spring (Ridge18)
  // reached it before it could jump.
  testsupport::SceneWorld w;
  w.engine->prefs().set<float>(game::keys::DamageTiers.key(1), 1);
  RunBot bot(*skill_named("good"), 1);
  bot.set_leaf_hurts(true);
  for (const char* name : {"Ridge17", "Ridge18"}) expect_passes(w, bot, name, 7, 8);
}

TEST(BalanceBot, APressThatComesLateIsStillPressed) {
  // A player whose timing often falls after the cricket's window (± 100 ms, never a miss; the bite
  // is reached some 16 units, 130 ms, after the window's end) still jumps for it: late, and perhaps
  // hurt, but not never.
  testsupport::SceneWorld w;
  RunBot bot({"late", 0.1, 0, 0}, 3);
  for (int t = 0; t < 8; ++t) {
    const game::bot::SectionTrial r = game::bot::try_section(*w.engine, bot, "Ridge13");
    ASSERT_FALSE(r.actions.empty()) << "try " << t << ": " << r.stopped << " " << r.hurt_by << " at " << r.reached;
    EXPECT_EQ(r.actions.front().what, "jump") << "try " << t;
    EXPECT_EQ(r.actions.front().against, "Bite") << "try " << t;
  }
}

TEST(BalanceBot, AGoodPlayerWithTheDashIsNotHeldUpAtAStep) {
  // The dash, its last resort, once bought: a dash burst is no run speed to plan by, and a hero held
  // up against a step jumps instead of dashing into it again and again.
  testsupport::SceneWorld w;
  w.engine->prefs().set<int>(game::keys::DashUnlock, 1);
  w.engine->prefs().set<int>(game::keys::DashCharges, 2);
  RunBot bot(*skill_named("good"), 1);
  for (const char* name : {"Ridge09", "Ridge11"})
    for (int t = 0; t < 5; ++t) {
      const game::bot::SectionTrial r = game::bot::try_section(*w.engine, bot, name);
      EXPECT_NE(r.stopped, "stuck") << name << " try " << t << " at " << r.reached;
    }
}

TEST(BalanceBot, ExpertIsNotHurtByAHazardInItsFirstTwentySections) {
  testsupport::SceneWorld w;
  CampaignOptions o;
  o.shop = false;
  o.stop_after_sections = 21;
  for (uint64_t seed : {1u, 2u}) {
    Campaign c(*w.engine, *skill_named("expert"), seed, o);
    const game::bot::RunRecord r = c.play_run(1, 1);
    EXPECT_EQ(r.end, "enough") << "seed " << seed << ": " << r.end << " by " << r.cause << " in " << r.cause_section
                               << " after " << r.sections << " sections";
    EXPECT_GE(r.course.size(), 15u) << "the bot stood in the sections it ran";
  }
}

TEST(BalanceBot, GoodPlayerRunsThreeHundredMetresOnAnEmptySave) {
  testsupport::SceneWorld w;
  CampaignOptions o;
  o.shop = false;
  o.stop_at_metres = 300;  // enough to tell
  Campaign c(*w.engine, *skill_named("good"), 1, o);
  std::vector<double> d;
  for (int i = 1; i <= 5; ++i) {
    const game::bot::RunRecord r = c.play_run(1, i);
    d.push_back(r.distance);
    // The run pays coins as it goes: the square of a tenth of its metres, over 100.
    const double paid_on = r.distance / 10;
    EXPECT_NEAR(r.coins, paid_on * paid_on / 100, 0.05 * paid_on * paid_on / 100 + 1) << "run " << i;
  }
  std::sort(d.begin(), d.end());
  EXPECT_GE(d[2], 300) << "median of five runs: " << d[0] << " " << d[1] << " " << d[2] << " " << d[3] << " " << d[4];
}

}  // namespace
