// The level manager tightens the chase at exact section counts: 30 → 130, 60 → 135, 100 → 140.
#include <gtest/gtest.h>

#include "game/world/chase/Avalanche.hpp"
#include "game/world/chase/LvlManager.hpp"
#include "tests/game/game_world.hpp"

namespace {

struct SpeedCase {
  int start;    // LvlsSpawned set in the scene
  int spawns;   // sections spawned since
  float speed;  // the avalanche's speed after them (it starts at 120)
};

class LevelSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(LevelSpeed, ChangesOnlyAtTheExactCounts) {
  const SpeedCase c = GetParam();
  gametest::GameWorld w;
  w.spawn(R"([{"name": "Avalanche", "components": [{"type": "Avalanche", "speed": 120}]},
              {"name": "LvlManager", "tag": "LvlManager",
               "components": [{"type": "LvlManager", "Avalanche": "Avalanche"}]}])");
  auto& manager = w.get<game::LvlManager>("LvlManager");
  manager.LvlsSpawned = c.start;
  // What a section spawner does after each spawn: count it, then ask for the speed.
  for (int i = 0; i < c.spawns; ++i) {
    ++manager.LvlsSpawned;
    manager.SetAvalancheSpeed();
  }
  EXPECT_EQ(w.get<game::Avalanche>("Avalanche").speed, c.speed)
      << "from " << c.start << " after " << c.spawns << " spawns";
}

INSTANTIATE_TEST_SUITE_P(Table, LevelSpeed,
                         ::testing::Values(SpeedCase{0, 29, 120},   // not yet
                                           SpeedCase{29, 1, 130},   // 29 → 30
                                           SpeedCase{29, 2, 130},   // 31 keeps it
                                           SpeedCase{31, 28, 120},  // started above 30: no 130, up to 59
                                           SpeedCase{31, 29, 135},  // but 60 still counts
                                           SpeedCase{0, 60, 135}, SpeedCase{0, 99, 135}, SpeedCase{0, 100, 140},
                                           SpeedCase{0, 150, 140},    // nothing past 100
                                           SpeedCase{100, 5, 120}));  // a count only counts when reached

TEST(LevelSpeedOperation, IsCallableByNameAndHarmlessWithoutAnAvalanche) {
  gametest::GameWorld w;
  w.spawn(R"({"name": "LvlManager", "tag": "LvlManager", "components": [{"type": "LvlManager", "LvlsSpawned": 29}]})");
  auto& manager = w.get<game::LvlManager>("LvlManager");
  const eng::OperationInfo* op = manager.class_info().operation("SetAvalancheSpeed");
  ASSERT_NE(op, nullptr);
  ++manager.LvlsSpawned;
  op->call(manager);
  EXPECT_EQ(manager.LvlsSpawned, 30);
  EXPECT_EQ(w.scene().find_with_tag("LvlManager"), &manager.object());
}

}  // namespace
