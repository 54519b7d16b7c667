// The copy encounter's way back closes behind the hero: its thorn wall rises 40 units behind the
// entry once the hero's body has come through. The hero's magnet field (a child trigger some 48
// units round it) is for the pick-ups alone; when it sprang the entry, the wall rose in front of
// the hero, which then stood behind it until the avalanche came.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/CanvasButtons.hpp"
#include "tests/support/scene_world.hpp"

namespace {

constexpr float hero_half_width = 10;
constexpr float thorns_half_width = 7;

TEST(CopyEncounterMagnet, TheThornsRiseBehindTheHeroWithTheMagnetOnOrOff) {
  for (bool magnet : {false, true}) {
    SCOPED_TRACE(magnet ? "the magnet on" : "the magnet off");
    testsupport::SceneWorld world;
    world.load("Game");
    eng::GameObject& hero = world.find("Character");
    auto& controller = world.get<game::PlatformerCharacter2D>("Character");
    world.get<game::CanvasButtons>("Canvas").StartRun();
    world.run(0.5);
    controller.MagnetBool = magnet;
    world.run(0.1);
    ASSERT_EQ(world.shown("Character/Magnit"), magnet);

    // On the ground line the hero stands on (its ground check is 22 under its middle).
    const eng::Vec2 at{hero.position().x + 150, hero.position().y - 22};
    world.spawn_template("CopyEncounter", at);
    eng::GameObject& thorns = world.find("CopyEncounter/Thorns");
    ASSERT_GE(world.run_until([&] { return thorns.active_self(); }, 3), 0) << "the encounter never began";
    EXPECT_GT(hero.position().x - hero_half_width, thorns.position().x + thorns_half_width)
        << "the wall rose in front of the hero at x = " << hero.position().x;

    const float exit = world.find("CopyEncounter/Exit").position().x;
    EXPECT_GE(world.run_until([&] { return hero.position().x > exit; }, 15), 0)
        << "held at x = " << hero.position().x << ", the exit at " << exit;
  }
}

}  // namespace
