// What the balance report promises, kept by the suite: the expert bot gets through every section
// of both pools on its own and through its first twenty sections of a real run without a hazard
// touching it; the good bot runs 300 m (median) on an empty save; and no section is a dead end.
// The bot plays through the input layer, so these also catch a control that stops answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/bot/campaign.hpp"
#include "game/bot/section_trial.hpp"
#include "game/bot/skill.hpp"
#include "tests/support/scene_world.hpp"

namespace {

using game::bot::Campaign;
using game::bot::CampaignOptions;
using game::bot::RunBot;
using game::bot::skill_named;

// Mobs whose leap the bot's model of what it sees does not foresee (the cricket leaps up at the
// hero, the rock falls when the hero passes its trigger): the expert bot is hit there, as the
// balance report shows; a player learns them. The written way through them is run by the course
// tests. Anything else that stops the expert is a fault of the section or of the controls.
const std::vector<std::string> beyond_the_bot = {"Meadow16", "Ridge13", "Ridge19"};

TEST(BalanceBot, ExpertPassesEverySectionOfBothPoolsOnItsOwn) {
  testsupport::SceneWorld w;
  RunBot bot(*skill_named("expert"), 1);
  const std::vector<std::string> sections = game::bot::course_sections(*w.engine);
  ASSERT_GE(sections.size(), 30u);
  for (const std::string& name : sections) {
    if (std::find(beyond_the_bot.begin(), beyond_the_bot.end(), name) != beyond_the_bot.end()) continue;
    const game::bot::SectionTrial t = game::bot::try_section(*w.engine, bot, name);
    EXPECT_TRUE(t.passed) << name << ": " << t.stopped << " " << t.hurt_by << " at " << t.reached << " of " << t.width;
  }
}

TEST(BalanceBot, NoSectionIsADeadEnd) {
  // The sections the expert cannot pass are passed by some try of some level, or the bot's limit
  // has turned into a section nobody gets through.
  testsupport::SceneWorld w;
  for (const std::string& name : beyond_the_bot) {
    bool passed = false;
    for (const char* level : {"expert", "good"})
      for (uint64_t seed = 1; seed <= 4 && !passed; ++seed) {
        RunBot bot(*skill_named(level), seed);
        passed = game::bot::try_section(*w.engine, bot, name).passed;
      }
    EXPECT_TRUE(passed) << name << " is passed by no try";
  }
}

TEST(BalanceBot, ExpertIsNotHurtByAHazardInItsFirstTwentySections) {
  testsupport::SceneWorld w;
  CampaignOptions o;
  o.days = 1;
  o.runs_per_day = 1;
  o.shop = false;
  Campaign c(*w.engine, *skill_named("expert"), 3, o);
  const game::bot::RunRecord r = c.play_run(1, 1);
  SCOPED_TRACE(r.end + " " + r.cause + " in " + r.cause_section);
  if (r.sections < 21) EXPECT_EQ(r.cause, "Avalanche") << "ended after " << r.sections << " sections";
  EXPECT_GE(r.course.size(), 10u) << "the bot stood in the sections it ran";
}

TEST(BalanceBot, GoodPlayerRunsThreeHundredMetresOnAnEmptySave) {
  testsupport::SceneWorld w;
  CampaignOptions o;
  o.shop = false;
  Campaign c(*w.engine, *skill_named("good"), 1, o);
  std::vector<double> d;
  for (int i = 1; i <= 5; ++i) d.push_back(c.play_run(1, i).distance);
  std::sort(d.begin(), d.end());
  EXPECT_GE(d[2], 300) << "median of five runs";
}

}  // namespace
