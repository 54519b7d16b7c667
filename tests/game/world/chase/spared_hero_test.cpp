// The run scene as shipped, with a hero held up where it stands (as one stuck in front of a step):
// a hazard that is over the hero while it is spared (a revive's protected window, a dash's tag)
// hurts it as soon as the sparing ends. The avalanche homes in on the hero and stays over it, so
// a touch spared for good would leave a held-up hero unhurt and the run without an end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/run/Damage.hpp"
#include "game/world/chase/Avalanche.hpp"
#include "tests/support/scene_world.hpp"

namespace {

constexpr double protected_window = 5;  // from the revive
constexpr double dash_tag_phase = 0.36;
constexpr float avalanche_reach = 130 + 10;  // its half width and the hero's

class SparedHero : public ::testing::Test {
 protected:
  void SetUp() override {
    world.load("Game");
    hero = &world.find("Character");
    avalanche = &world.find("Avalanche");
    health = &world.get<game::Damage>("Character");
    controller = &world.get<game::PlatformerCharacter2D>("Character");
    world.get<game::CanvasButtons>("Canvas").StartRun();
    world.run(1);
    controller->StartRun = false;  // held up: it runs no further
    world.run(0.5);
  }
  bool hurt() const { return health->currenthealth < 1; }
  void avalanche_onto_hero() { avalanche->set_position(hero->position()); }
  float gap() const { return std::fabs(hero->position().x - avalanche->position().x); }

  testsupport::SceneWorld world;
  eng::GameObject* hero = nullptr;
  eng::GameObject* avalanche = nullptr;
  game::Damage* health = nullptr;
  game::PlatformerCharacter2D* controller = nullptr;
};

TEST_F(SparedHero, TheAvalancheOverADashingHeroHurtsItWhenTheDashsTagEnds) {
  controller->CurrentEnergy = 1;
  controller->Dash();
  avalanche_onto_hero();
  world.run(0.1);
  ASSERT_EQ(hero->tag(), "Player's Dash");
  EXPECT_FALSE(hurt()) << "the dash's tag spares it";
  const double t = world.run_until([&] { return hurt(); }, 3);
  ASSERT_GE(t, 0) << "never hurt: the avalanche sat on the hero for good";
  EXPECT_NEAR(t, dash_tag_phase - 0.1, 0.05) << "hurt as the tag ends";
  EXPECT_LT(gap(), avalanche_reach) << "still over the hero";
  world.run(0.1);
  EXPECT_EQ(hero->layer(), world.layer("ImmunePlayer")) << "the death follows";
}

// The whole soft lock: a hero wedged in front of a wall, dashing each time the avalanche arrives
// (as the balance bot does when held up) and revived at every offer, still comes to the end of
// the run: the seventh catch shows the game-over panel.
TEST_F(SparedHero, AWedgedHeroThatDashesAsTheAvalancheArrivesStillReachesTheGameOver) {
  controller->StartRun = true;
  const eng::Vec2 at = hero->position();
  world.spawn(R"({"name": "Wall", "layer": "Ground", "position": [)" + std::to_string(at.x + 30) + ", " +
              std::to_string(at.y + 60) + R"(], "components": [{"type": "BoxCollider2D", "size": [20, 200]}]})");
  avalanche->set_position({at.x - 600, at.y});
  int dashes = 0;
  bool dashed_this_time = false;
  const double t = world.run_until(
      [&] {
        if (world.shown("Canvas/RevivePanel")) health->Revive();
        if (gap() > avalanche_reach + 100) dashed_this_time = false;
        if (!dashed_this_time && gap() < avalanche_reach + 15 && !controller->Dead &&
            hero->layer() == world.layer("Player")) {
          controller->CurrentEnergy = 1;
          controller->Dash();
          dashed_this_time = true;
          ++dashes;
        }
        return world.shown("Canvas/GameOver");
      },
      400);
  ASSERT_GE(t, 0) << "the run never ended: " << dashes << " dashes, " << health->revived << " revives";
  EXPECT_EQ(health->revived, 6);
  EXPECT_EQ(dashes, 7) << "each catch came in a dash's tag";
  EXPECT_LT(std::fabs(hero->position().x - at.x), 40) << "held up all along";
}

// The revive's protection from both sides: the avalanche coming over the protected hero, and
// a spike (as Ridge17's) the protected hero stands in.
struct ProtectedCase {
  const char* name;
  bool spike;
};

class ProtectionEnds : public SparedHero, public ::testing::WithParamInterface<ProtectedCase> {};

TEST_P(ProtectionEnds, AHazardOverTheHeroHurtsItAsTheWindowCloses) {
  const ProtectedCase c = GetParam();
  health->ChangeHealth(-1);
  world.run(2.5);
  ASSERT_EQ(hero->layer(), world.layer("ImmunePlayer"));
  ASSERT_TRUE(world.shown("Canvas/RevivePanel"));
  health->Revive();  // what a paid revive on the panel calls
  const double revived_at = world.now();
  world.run(1.5);  // moving again (it stays held up), still protected
  const eng::Vec2 feet = hero->position() - eng::Vec2{0, 22};
  if (c.spike) {
    eng::GameObject& spike = world.spawn_template("Spike", feet);
    spike.set_local_scale({0.6f, 0.6f});
  } else {
    avalanche_onto_hero();
  }
  const double t = world.run_until([&] { return hurt(); }, 6);
  ASSERT_GE(t, 0) << "never hurt once the window closed";
  EXPECT_NEAR(world.now() - revived_at, protected_window, 0.05) << "hurt as the window closes, not before";
  if (!c.spike) {
    EXPECT_LT(gap(), avalanche_reach);
  }
  world.run(0.1);
  EXPECT_EQ(hero->layer(), world.layer("ImmunePlayer")) << "the death follows";
}

INSTANTIATE_TEST_SUITE_P(Table, ProtectionEnds,
                         ::testing::Values(ProtectedCase{"Avalanche", false}, ProtectedCase{"Spike", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
