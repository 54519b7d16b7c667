// Every hazard template of the built content spawns into a run world, on the layer its kind
// belongs to, with its behaviour and a collider, and runs a few frames there.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/world/hazards/SwampDie.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace {

// One row per template. The behaviour is looked up by its component type name and the layer by its
// name, so a misspelt string fails the test at run time, not at compile time.
struct TemplateCase {
  const char* name;
  const char* behaviour;
  const char* layer;
  bool visible;  // its sprite is drawn in play (a deadly gap shows its thorny floor)
};

TEST(HazardTemplates, EachSpawnsWithItsBehaviourOnItsLayer) {
  const TemplateCase cases[] = {
      {"Cloud", "CloudDamage", "Hazard", true},           {"Cloud10", "CloudDamage10dmg", "Hazard", true},
      {"CloudLvl2", "CloudDamagelvl2", "Hazard", true},   {"CloudLvl3", "CloudDamagelvl3", "Hazard", true},
      {"SkyCloud", "SkyCloudDamage", "Hazard", true},     {"Mud", "MudTouchDamage", "Hazard", true},
      {"ToxicFlies", "FlyToxicDamage", "Hazard", true},   {"Spike", "Spike", "Hazard", true},
      {"TutorialSpike", "TutorialSpike", "Hazard", true}, {"SpikeBreak", "DestroyInXSeconds", "Effect", true},
      {"Swamp", "SwampScript", "Hazard", true},           {"DeadZone", "Dead", "Hazard", true},
      {"DeadZoneRestart", "Dead1", "Hazard", true},       {"DeathZone", "Death", "Hazard", true},
      {"KillZone", "KillOnCollide", "Hazard", true},      {"ResistSwitch", "DestroyResist", "Trigger", false},
  };
  for (const TemplateCase& c : cases) {
    // Each template gets a world of its own, so whatever one hazard does to the run cannot carry
    // over to the next row.
    hazardtest::HazardWorld w;
    w.build(0);
    eng::GameObject* o = nullptr;
    try {
      o = &w.place(c.name, {400, 300});
    } catch (const std::exception& e) {
      // An exception from placing a template is reported under its name and the loop goes on, so
      // one broken template does not hide the results of the rest.
      ADD_FAILURE() << c.name << ": " << e.what();
      continue;
    }
    EXPECT_NE(o->get_component(c.behaviour), nullptr) << c.name;
    EXPECT_EQ(o->layer(), w.layer(c.layer)) << c.name;
    auto* sprite = o->get_component<eng::SpriteRenderer>();
    // Unlike the EXPECT checks, a failure here leaves the whole test, because the next lines
    // dereference the sprite.
    ASSERT_NE(sprite, nullptr) << c.name;
    EXPECT_NE(sprite->current_sprite(), nullptr) << c.name << ": its art is in the atlas";
    EXPECT_EQ(sprite->enabled(), c.visible) << c.name;
    // The break effect is the one row excused from having a collider. The name is wrapped in
    // std::string because comparing two char pointers would compare addresses, not text.
    if (std::string(c.name) != "SpikeBreak") {
      EXPECT_NE(o->get_component<eng::Collider2D>(), nullptr) << c.name;
    }
    // No check follows: this only lets the behaviour run for a moment inside a built world.
    w.run(0.2);
  }
}

TEST(HazardTemplates, SwampFloorBelowTheSwampEndsTheRun) {
  hazardtest::HazardWorld w;
  w.build(0);
  eng::GameObject& swamp = w.place("Swamp", {400, 0});
  eng::GameObject* floor = swamp.find_child("SwampFloor");
  ASSERT_NE(floor, nullptr);
  // The swamp is placed at y = 0, so the floor's world y is also its depth below the template's
  // origin.
  EXPECT_LT(floor->position().y, -40) << "below the surface";
  ASSERT_NE(floor->get_component<game::SwampDie>(), nullptr);
  EXPECT_FALSE(floor->get_component<eng::Collider2D>()->is_trigger()) << "a solid floor: a collision ends the run";
  EXPECT_EQ(floor->layer(), w.layer("Hazard"));
}

}  // namespace
