// A hero that falls into a gap ends the run: the game-over panel comes, no revive is offered, and
// the hero stops falling instead of dropping for ever.
#include <gtest/gtest.h>

#include "game/run/Damage.hpp"
#include "game/run/FallFloor.hpp"
#include "tests/game/game_world.hpp"

namespace {

TEST(FallFloor, AFallBelowTheFloorEndsTheRunWithoutARevive) {
  gametest::GameWorld w;
  w.spawn(R"([{"name": "GameOverPanel", "active": false}, {"name": "RevivePanel", "active": false}])");
  w.spawn(gametest::hero_world(R"(, "GameOver": "GameOverPanel", "RevivePanel": "RevivePanel"},
      {"type": "FallFloor", "Floor": -1000})"));
  eng::GameObject& hero = w.find("Character");
  w.run(0.5);
  EXPECT_GT(w.get<game::Damage>("Character").currenthealth, 0.5f) << "standing on the ground is no fall";

  hero.set_position({0, -1200});
  w.run(3);
  EXPECT_TRUE(w.find("GameOverPanel").active_self());
  EXPECT_FALSE(w.find("RevivePanel").active_self());
  w.run(10);
  EXPECT_GT(hero.position().y, -1300) << "the hero is held below the floor, not falling for ever";
  EXPECT_FALSE(w.find("RevivePanel").active_self());
}

}  // namespace
