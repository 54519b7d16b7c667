// The hero's attacks fly through trigger areas: a leaf reaching the tutorial's finish line must not
// end the course (which lets the camera go and leaves for the stats shop), while the hero does.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/run/DisableAllControls.hpp"
#include "tests/game/game_world.hpp"

namespace {

TEST(AttackTriggers, ALeafAtTheTutorialFinishEndsNothingTheHeroDoes) {
  for (const bool hero : {false, true}) {
    gametest::GameWorld w;
    w.engine->load_scene("Tutorial");
    w.run(0.2);
    eng::GameObject* camera = w.get<game::DisableAllControls>("Finish").Camera.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->parent(), nullptr) << "the camera follows the hero until the finish";
    const eng::Vec2 finish = w.find("Finish").position();
    if (hero) {
      w.find("Character").set_position(finish);
    } else {
      w.spawn_template("LeafProjectile").set_position(finish);
    }
    w.run(0.3);
    EXPECT_EQ(camera->parent() != nullptr, !hero) << (hero ? "the hero ends the course" : "a leaf does not");
  }
}

}  // namespace
