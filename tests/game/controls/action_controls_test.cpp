// The run's action controls act the moment they are pressed, by finger or key, and a key does
// nothing while its button is hidden, greyed or covered by a panel (the dead hero's panels).
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/run/CanvasButtons.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Presses keys and buttons in a running game, then reads the hero's vertical velocity and energy
// to see whether a jump or a dash followed. The fixture starts the run, fills the energy and waits
// for the hero to land before each of its tests. The sliding test builds its own world without a
// canvas and measures how far the hero gets past a block.
class ActionControls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stored before the canvas spawns, since the canvas takes its dash state from the save.
    w.prefs().set<int>(game::keys::DashUnlock, 1);
    w.spawn(gametest::hero_world("}"));
    w.spawn_template("RunCanvas");
    w.frame();
    w.get<game::CanvasButtons>("Canvas").StartRun();
    hero = &w.get<game::PlatformerCharacter2D>("Character");
    hero->DashUnlock = 1;
    // Energy starts full at a known 2, the figure the dash check later compares with.
    hero->MaxEnergy = hero->CurrentEnergy = 2;
    // The hero spawns with its feet at 20.5 - 20 = 0.5, just above the ground's top at 0, and
    // needs time to land.
    w.run(0.5);
    ASSERT_TRUE(hero->m_Grounded);
  }
  void key(eng::Key k, bool down) {
    w.engine->input().key_event(k, down);
    w.frame();
  }
  float rise() { return w.get<eng::Rigidbody2D>("Character").velocity().y; }

  GameWorld w;
  game::PlatformerCharacter2D* hero = nullptr;
};

TEST_F(ActionControls, AJumpKeyJumpsOnThePressNotTheRelease) {
  key(eng::Key::space, true);
  EXPECT_GT(rise(), 100.f) << "in the air while the key is still held";
  key(eng::Key::space, false);
}

TEST_F(ActionControls, AFingerOnTheJumpButtonJumpsOnThePress) {
  gametest::pointer_at(*w.engine, w.find("Canvas/Up"), eng::PointerEvent::Kind::down);
  w.frame();
  EXPECT_GT(rise(), 100.f);
  gametest::pointer_at(*w.engine, w.find("Canvas/Up"), eng::PointerEvent::Kind::up);
  w.frame();
}

TEST_F(ActionControls, KeysAreDeadWhileAPanelCoversTheirButtons) {
  for (const char* panel : {"Canvas/BlockingPanel", "Canvas/RevivePanel"}) {
    w.find(panel).set_active(true);
    const float energy = hero->CurrentEnergy;
    key(eng::Key::d, true);
    key(eng::Key::d, false);
    EXPECT_EQ(hero->CurrentEnergy, energy) << panel << ": no dash, no charge spent";
    key(eng::Key::space, true);
    key(eng::Key::space, false);
    EXPECT_LE(rise(), 1.f) << panel << ": no jump";
    w.find(panel).set_active(false);
  }
  // Shows that the dash was available all along, so the checks above passed because of the panels.
  key(eng::Key::d, true);
  key(eng::Key::d, false);
  EXPECT_LT(hero->CurrentEnergy, 2.f) << "with the panels gone the dash key works again";
}

// The slide collider belongs to the hero: in the protected window after a revive it passes what
// is on the "Hazard" layer, like the standing collider does.
TEST(SlidingHero, PassesAHazardWhileProtectedAndIsStoppedOtherwise) {
  for (bool immune : {true, false}) {
    GameWorld w;
    // The block covers x 60 to 80 and y 0 to 30. The standing capsule spans y 0 to 40 and the
    // slide capsule, centred at y 9, spans 0 to 18, so neither clears it by height.
    w.spawn(R"([{"name": "Ground", "layer": "Ground", "position": [0, -10], "components": [
                 {"type": "BoxCollider2D", "size": [4000, 20]}]},
               {"name": "Block", "layer": "Hazard", "position": [70, 15], "components": [
                 {"type": "BoxCollider2D", "size": [20, 30]}]},
               {"name": "Character", "tag": "Player", "layer": "Player", "position": [0, 22], "components": [
                 {"type": "Rigidbody2D", "gravity_scale": 80, "constraints": ["freeze_rotation"]},
                 {"type": "CapsuleCollider2D", "size": [20, 40], "offset": [0, -2]},
                 {"type": "CapsuleCollider2D", "size": [36, 18], "direction": "horizontal", "offset": [0, -13],
                  "enabled": false},
                 {"type": "PlatformerCharacter2D", "m_WhatIsGround": ["Ground"], "colBase": "Character",
                  "colSlide": "Character#2"},
                 {"type": "Platformer2DUserControl"}],
                "children": [{"name": "GroundCheck", "position": [0, -22]}]}])");
    auto& hero = w.get<game::PlatformerCharacter2D>("Character");
    eng::GameObject& o = w.find("Character");
    if (immune) o.set_layer(w.layer("ImmunePlayer"));
    hero.StartRun = true;
    w.engine->virtual_input().set_axis("Horizontal", 1);
    w.run(0.3);
    hero.Slide();
    w.run(0.5);
    // With the standing collider off, it is the slide collider that has to deal with the block.
    ASSERT_FALSE(hero.colBase->enabled()) << "still sliding";
    // The slide capsule reaches 18 ahead of the hero, so a block starting at 60 stops him near x =
    // 42; past 85 he is beyond its far edge at 80.
    if (immune)
      EXPECT_GT(o.position().x, 85.f) << "through the block";
    else
      EXPECT_LT(o.position().x, 62.f) << "stopped by the block";
  }
}

}  // namespace
