// The arena's wave schedule on stand-in enemies: the counter values at which each one appears,
// the hold while the crowd marker stands, the repeat after a cycle, and the crowd's count.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/core/time.hpp"
#include "engine/data/scene_loader.hpp"
#include "game/arena/ArenaCrowd.hpp"
#include "game/arena/ArenaSpawner.hpp"
#include "tests/game/game_world.hpp"

namespace {

using game::ArenaSpawner;

// One physics step a frame, so a frame moves the counter by exactly one step.
class ScheduleWorld : public gametest::GameWorld {
 public:
  ScheduleWorld() : GameWorld(eng::Time::fixed_delta) {
    spawn(R"({"name": "Spawner", "position": [120, 30], "components": [{"type": "ArenaSpawner"}]})");
    spawner = &get<ArenaSpawner>("Spawner");
    // A stand-in per scheduled field: an empty object named after the field, so a copy says
    // which field it came from.
    for (const ArenaSpawner::Row& row : ArenaSpawner::schedule()) {
      auto& t = stand_ins[row.name];
      if (!t) {
        t = std::make_unique<eng::Template>();
        t->name = row.name;
        t->file = "stand-in";
        t->data = std::make_shared<const nlohmann::json>(nlohmann::json{{"name", row.name}});
        t->spawn = &eng::spawn_copy;
      }
      spawner->*row.member = t.get();
    }
    spawner->on_spawned = [this](eng::GameObject& o) { spawns.emplace_back(spawner->Timer, o.name()); };
  }
  // Runs physics steps until the counter has gone round once (back to 0).
  void run_cycle() {
    for (int i = 0; i < ArenaSpawner::CycleEnd; ++i) {
      frame();
      if (spawner->Timer == 0) return;
    }
    FAIL() << "the counter never went back to 0";
  }

  ArenaSpawner* spawner = nullptr;
  std::map<std::string, std::unique_ptr<eng::Template>> stand_ins;
  std::vector<std::pair<int, std::string>> spawns;  // the counter at the spawn, the field's name
};

// The whole schedule as it should come out: counter value and enemy, in order.
std::vector<std::pair<int, std::string>> expected_cycle() {
  std::vector<std::pair<int, std::string>> e = {
      {500, "Grass1"},         {1000, "Spider1"},           {1600, "Grass2"},           {2000, "Spider2"},
      {2600, "Grass3"},        {3000, "Spider3"},           {3600, "RedGrass"},         {4000, "GreenSpider"},
      {4600, "MutantBug"},     {5000, "MutantGrass"},       {5600, "MutantSpider"},     {6000, "Bug4Mud"},
      {6600, "Grass4Mud"},     {7000, "MudSpider"},         {8000, "BloodyGrass"},      {9000, "BloodySpider"},
      {10000, "MutantMudBug"}, {11000, "MutantMudSpider"},  {12000, "MutantMudSpider"}, {13000, "SmallMasterGrass"},
      {14000, "MasterGrass"},  {15000, "IronGrass"},        {16000, "IronGrass"},       {17000, "Icer80lvl"},
      {18000, "Icer80lvl"},    {19000, "Icer80lvl"},        {20000, "Flamer90lvl"},     {21000, "Flamer90lvl"},
      {23000, "Flamer90lvl"},  {24000, "SmallMasterGrass"}, {25000, "Icer80lvl"},       {26000, "Icer80lvl"}};
  for (int c = 27000; c <= 35000; c += 1000) e.emplace_back(c, "MasterGrass");
  e.insert(e.end(), {{36000, "IronGrass"},
                     {37000, "IronGrass"},
                     {37000, "IronGrass"},
                     {38000, "IronGrass"},
                     {38000, "IronGrass"},
                     {39000, "Flamer90lvl"},
                     {40000, "Flamer90lvl"},
                     {41000, "Flamer90lvl"},
                     {41000, "Flamer90lvl"}});
  return e;
}

TEST(ArenaSchedule, OneCycleSpawnsEachRowAtItsCounterValueFiftyInAll) {
  ScheduleWorld w;
  w.run_cycle();
  EXPECT_EQ(w.spawns, expected_cycle());
  EXPECT_EQ(w.spawns.size(), 50u);
  // Every copy appears at the spawner, unrotated.
  for (const auto& o : w.scene().objects())
    if (w.stand_ins.count(o->name())) {
      EXPECT_EQ(o->position(), (eng::Vec2{120, 30})) << o->name();
      EXPECT_EQ(o->rotation(), 0) << o->name();
    }
  // 21000 steps of 2, plus 2 for each of the 46 rows: the time the counter advanced.
  // (A float summed 20954 times: allow its rounding.)
  EXPECT_NEAR(w.spawner->RealTimer, (ArenaSpawner::CycleEnd / 2 - 46) * eng::Time::fixed_delta, 0.2);
}

TEST(ArenaSchedule, AfterACycleTheNextSpawnIsGrass1AtFiveHundred) {
  ScheduleWorld w;
  w.run_cycle();
  w.spawns.clear();
  w.run_until([&] { return !w.spawns.empty(); }, 20);
  ASSERT_EQ(w.spawns.size(), 1u);
  EXPECT_EQ(w.spawns[0], (std::pair<int, std::string>{500, "Grass1"}));
}

TEST(ArenaSchedule, TheCounterClimbsTwoAStepAndTheFirstEnemyComesAfterFiveSeconds) {
  ScheduleWorld w;
  for (int i = 0; i < 10; ++i) w.frame();
  EXPECT_EQ(w.spawner->Timer, 20);
  const double t = w.run_until([&] { return !w.spawns.empty(); }, 10);
  EXPECT_NEAR(w.now(), 5.0, 0.03) << t;
}

TEST(ArenaSchedule, AnAliveMarkerFromTheStartHoldsEverything) {
  ScheduleWorld w;
  w.spawn(R"J({"name": "Alive (5)"})J");
  w.run(60);
  EXPECT_TRUE(w.spawns.empty());
  EXPECT_EQ(w.spawner->Timer, 0);
  EXPECT_EQ(w.spawner->RealTimer, 0);
  EXPECT_TRUE(w.spawner->Alive);
  // Switched off, the schedule goes on from where it stood.
  w.find("Alive (5)").set_active(false);
  for (int i = 0; i < 5; ++i) w.frame();
  EXPECT_EQ(w.spawner->Timer, 10);
  EXPECT_FALSE(w.spawner->Alive);
}

TEST(ArenaSchedule, AHeldCounterStandingOnARowSpawnsItOnce) {
  ScheduleWorld w;
  w.spawner->Timer = 25000;
  w.spawn(R"J({"name": "Alive (5)"})J");
  w.run(5);
  ASSERT_EQ(w.spawns.size(), 1u);
  EXPECT_EQ(w.spawns[0].second, "Icer80lvl");
  EXPECT_EQ(w.spawner->Timer, 25002);
}

TEST(ArenaSchedule, NothingComesBetween21000And23000) {
  ScheduleWorld w;
  w.spawner->Timer = 21002;
  for (int i = 0; i < 998; ++i) w.frame();
  EXPECT_EQ(w.spawner->Timer, 22998);
  EXPECT_TRUE(w.spawns.empty());
  w.frame();
  ASSERT_EQ(w.spawns.size(), 1u);
  EXPECT_EQ(w.spawns[0], (std::pair<int, std::string>{23000, "Flamer90lvl"}));
}

TEST(ArenaSchedule, AnUnsetEnemyIsReportedAndItsRowsStayEmpty) {
  ScheduleWorld w;
  w.spawner->Grass1 = nullptr;
  testing::internal::CaptureStderr();
  w.spawner->Timer = 498;
  w.frame();  // the spawner's start runs before its first step
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Grass1"), std::string::npos) << err;
  EXPECT_TRUE(w.spawns.empty());
  EXPECT_EQ(w.spawner->Timer, 502);  // the row still counts as passed
}

// The crowd counts the spawner's copies; with five standing the marker holds the schedule.
class CrowdWorld : public ScheduleWorld {
 public:
  CrowdWorld() {
    spawn(R"J([{"name": "Alive (5)", "active": false},
              {"name": "Crowd", "components": [{"type": "ArenaCrowd", "Spawner": "Spawner",
                "Marker": "Alive (5)", "Limit": 5, "KillCoins": 5, "WaveCoins": 1}]}])J");
    crowd = &get<game::ArenaCrowd>("Crowd");
    frame();  // the crowd's start hooks it to the spawner
  }
  std::vector<eng::GameObject*> copies() {
    std::vector<eng::GameObject*> out;
    for (const auto& o : spawner->spawned())
      if (o) out.push_back(o.get());
    return out;
  }
  game::ArenaCrowd* crowd = nullptr;
};

TEST(ArenaCrowd, FiveStandingHoldTheScheduleBeatenOnesLetItGoOnAndEachPays) {
  CrowdWorld w;
  // Five enemies in a row: the counter stops right after the fifth (Grass3 at 2600).
  w.run(80);
  EXPECT_EQ(w.crowd->Appeared, 5);
  EXPECT_EQ(w.crowd->Standing, 5);
  EXPECT_TRUE(w.find("Alive (5)").active_self());
  EXPECT_EQ(w.spawner->Timer, 2602);
  // Two beaten (an enemy switches itself off at 0 health), one fallen out of the world.
  auto c = w.copies();
  ASSERT_EQ(c.size(), 5u);
  c[0]->set_active(false);
  c[1]->set_active(false);
  w.scene().destroy(*c[2]);
  w.frame();
  w.frame();  // the removal takes effect at the end of the first
  EXPECT_EQ(w.crowd->Defeated, 2);
  EXPECT_EQ(w.crowd->Standing, 2);
  EXPECT_FALSE(w.find("Alive (5)").active_self());
  EXPECT_FLOAT_EQ(w.crowd->coins_won(), 2 * 5 + 5 * 1);
  const int t = w.spawner->Timer;
  w.frame();
  EXPECT_EQ(w.spawner->Timer, t + 2);
  // A beaten enemy counts once, however long it stays off.
  w.run(1);
  EXPECT_EQ(w.crowd->Defeated, 2);
}

}  // namespace
