// Trigger areas of the course: the switches react to the hero only; the cleanup behind the view
// removes the course and what was dropped on it, never the hero, the avalanche, the camera or the
// canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/world/course/MapActivator.hpp"
#include "game/world/course/NewLevel.hpp"
#include "game/world/course/NewStart.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// The component pointer is dereferenced unchecked, so the name must belong to an object in the
// world that carries a BoxCollider2D. A capsule or circle alone will not do. The result is a
// reference into the world w and must not outlive it.
eng::BoxCollider2D& collider(GameWorld& w, const std::string& name) {
  return *w.find(name).get_component<eng::BoxCollider2D>();
}

// All three area components sit on one object, Areas, and the tests call their on_trigger_enter by
// hand. No physics step is needed, so the objects need not overlap. gtest builds a new fixture for
// each test, so what one test switches does not reach the next.
class Switches : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each switched object starts in the state opposite to the one its area sets: Part, Resist,
    // Flies and GameOver are off, while Wall, Grasshopper, Pause, Distance and Coins are on. An
    // area that did nothing would therefore be noticed. Hero and Respawn differ in both
    // coordinates for the same reason.
    w.spawn(R"([
      {"name": "Hero", "tag": "Player", "position": [5, 5], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Stone", "tag": "Untagged", "components": [{"type": "BoxCollider2D"}]},
      {"name": "Part", "active": false}, {"name": "Wall"}, {"name": "Resist", "active": false},
      {"name": "Flies", "active": false}, {"name": "Respawn", "position": [-300, 40]},
      {"name": "Grasshopper"}, {"name": "GameOver", "active": false}, {"name": "Pause"}, {"name": "Distance"},
      {"name": "Coins"},
      {"name": "Areas", "components": [
        {"type": "MapActivator", "Part": "Part"},
        {"type": "NewStart", "respawn": "Respawn", "Wall": "Wall", "Resisit": "Resist", "Flies": "Flies"},
        {"type": "NewLevel", "Grasshopper": "Grasshopper", "GameOver": "GameOver", "pause": "Pause",
         "distance": "Distance", "coins": "Coins"}]}
    ])");
  }
  GameWorld w;
};

TEST_F(Switches, AnythingButTheHeroChangesNothing) {
  eng::GameObject& areas = w.find("Areas");
  // Stone has the same kind of collider as Hero but another tag, and every component on Areas gets
  // it. The checks that follow repeat the starting states set in SetUp.
  for (const auto& c : areas.components()) c->on_trigger_enter(collider(w, "Stone"));
  EXPECT_FALSE(w.find("Part").active_self());
  EXPECT_TRUE(w.find("Wall").active_self());
  EXPECT_FALSE(w.find("Resist").active_self());
  EXPECT_TRUE(w.find("Grasshopper").active_self());
  EXPECT_FALSE(w.find("GameOver").active_self());
  // The second argument is the fallback, so a key that was never written and a stored 0 both pass
  // here.
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::Lvl2, 0), 0);
}

TEST_F(Switches, TheHeroSwitchesWhatEachAreaNames) {
  eng::BoxCollider2D& hero = collider(w, "Hero");
  // The three areas are entered one after another in the same world, each checked before the next
  // is called, so a failure points at the area just entered.
  w.get<game::MapActivator>("Areas").on_trigger_enter(hero);
  EXPECT_TRUE(w.find("Part").active_self());

  w.get<game::NewStart>("Areas").on_trigger_enter(hero);
  // The hero started at (5, 5), so both coordinates must have come from Respawn.
  EXPECT_FLOAT_EQ(w.find("Hero").position().x, -300);
  EXPECT_FLOAT_EQ(w.find("Hero").position().y, 40);
  EXPECT_FALSE(w.find("Wall").active_self());
  EXPECT_TRUE(w.find("Resist").active_self());
  EXPECT_TRUE(w.find("Flies").active_self());

  w.get<game::NewLevel>("Areas").on_trigger_enter(hero);
  // The fallback is 0, so reading 1 proves that the area wrote the key.
  EXPECT_FLOAT_EQ(w.prefs().get<float>(game::keys::Lvl2, 0), 1);
  for (const char* off : {"Grasshopper", "Pause", "Distance", "Coins"}) EXPECT_FALSE(w.find(off).active_self()) << off;
  EXPECT_TRUE(w.find("GameOver").active_self());
}

// The cleanup as the run scene has it, swept over a row of objects on their own layers. Ground and
// hazards go with their section (its root's end marker is on the trigger layer); the avalanche is a
// hazard, and ground taken piece by piece would leave seams the hero catches on.
TEST(Cleanup, RemovesTheCourseBehindButNotTheHeroTheAvalancheTheCameraOrTheCanvas) {
  GameWorld w;
  // The objects stand between x = 100 and x = 480, inside the sweep below. The bodies of Mob,
  // Character and Revived have no gravity and so do not fall out of the row while it passes. Solid
  // and trigger colliders are mixed among both the removed and the kept objects, so being a
  // trigger does not decide the outcome.
  w.spawn(R"([
    {"name": "Ground", "layer": "Ground", "position": [100, -32], "components": [
      {"type": "BoxCollider2D", "size": [200, 64]}]},
    {"name": "Spike", "layer": "Hazard", "position": [150, 0], "components": [
      {"type": "BoxCollider2D", "size": [50, 14], "is_trigger": true}]},
    {"name": "Crystal", "layer": "Pickup", "position": [200, 20], "components": [
      {"type": "CircleCollider2D", "radius": 8, "is_trigger": true}]},
    {"name": "Spawner", "layer": "Trigger", "position": [250, 0], "components": [
      {"type": "BoxCollider2D", "size": [8, 400], "is_trigger": true}]},
    {"name": "Puff", "layer": "Effect", "position": [260, 0], "components": [
      {"type": "BoxCollider2D", "size": [8, 8], "is_trigger": true}]},
    {"name": "Mob", "layer": "Enemy", "position": [270, 10], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0}, {"type": "BoxCollider2D", "size": [20, 20]}]},
    {"name": "Character", "tag": "Player", "layer": "Player", "position": [300, 20], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0}, {"type": "CapsuleCollider2D", "size": [20, 40]}]},
    {"name": "Revived", "tag": "Player", "layer": "ImmunePlayer", "position": [320, 20], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0}, {"type": "CapsuleCollider2D", "size": [20, 40]}]},
    {"name": "Avalanche", "layer": "Hazard", "position": [350, 0], "components": [
      {"type": "Rigidbody2D", "body_type": "kinematic"}, {"type": "BoxCollider2D", "size": [240, 400], "is_trigger": true}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [400, 0], "components": [
      {"type": "Camera", "half_height": 180}, {"type": "BoxCollider2D", "size": [10, 10], "is_trigger": true}]},
    {"name": "Canvas", "tag": "Canvas", "layer": "UI", "position": [450, 0], "components": [
      {"type": "BoxCollider2D", "size": [10, 10], "is_trigger": true}]},
    {"name": "Magnit", "layer": "Magnet", "position": [480, 0], "components": [
      {"type": "CircleCollider2D", "radius": 48, "is_trigger": true}]}
  ])");
  // The cleanup object comes from the built content's template, so its own collider and settings
  // are under test and not a copy written here.
  eng::GameObject& destroyer = w.spawn_template("DestroyerScript");
  // The sweep visits 91 positions, from -200 to 700 in steps of 10, and runs the world after each
  // so that contacts are noticed there. A single long jump could pass over narrow objects such as
  // Spawner, which is 8 wide.
  for (float x = -200; x <= 700; x += 10) {
    destroyer.set_position({x, 0});
    w.run(1.0 / 30);
  }
  // The four that go are on the Pickup, Trigger, Effect and Enemy layers, one object for each. A
  // new layer that the cleanup must clear needs its own object in the row and its name here.
  for (const char* gone : {"Crystal", "Spawner", "Puff", "Mob"})
    EXPECT_EQ(w.scene().find_path(gone), nullptr) << gone << " should be cleared";
  // Character and Revived cover the hero's two layers, Player and ImmunePlayer; an object missing
  // from either check would go untested.
  for (const char* kept : {"Character", "Revived", "Avalanche", "Main Camera", "Canvas", "Magnit", "Spike", "Ground"})
    EXPECT_NE(w.scene().find_path(kept), nullptr) << kept << " must stay";
}

}  // namespace

namespace {

// A run screen built for restarts starts the run itself; the usual one waits for the start button.
TEST(RestartMapVersion, StartsTheRunAtOnceOnlyWhenBuiltForRestarts) {
  // Each pass builds its own world, so a run started by one cannot leak into the other. The trace
  // adds the value of restart to any failure message.
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    gametest::GameWorld w;
    w.spawn(gametest::hero_world());
    w.spawn(R"([{"name": "Menu"},
      {"name": "Canvas", "components": [{"type": "CanvasButtons", "menu": "Menu"},
        {"type": "RestartMapVersion", "Restart": )" +
            std::string(restart ? "true" : "false") + "}]}]");
    // The single frame lets the components act before the results are read.
    w.frame();
    EXPECT_EQ(w.get<game::PlatformerCharacter2D>("Character").StartRun, restart);
    // The menu and the run are opposites: with Restart true the run is on and Menu hidden, with
    // false the run is off and Menu shown.
    EXPECT_EQ(w.find("Menu").active_self(), !restart);
  }
}

}  // namespace
