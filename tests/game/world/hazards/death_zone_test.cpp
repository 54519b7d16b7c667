// Death zones end the run at once (no revive) or restart it, and send course objects back to
// their respawn markers; the kill zone removes the hero, and nothing refers to it afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "game/world/CameraFollow.hpp"
#include "game/world/hazards/Dead1.hpp"
#include "game/world/hazards/DestroyResist.hpp"
#include "tests/game/world/hazards/hazard_world.hpp"

namespace {

using hazardtest::HazardWorld;

// What a row expects: the end of the run, a move to marker R1 or R2, or no reaction at all.
enum class Effect { run_ends, moved_to_first, moved_to_second, nothing };

struct ZoneCase {
  const char* zone;  // class
  const char* tag;   // of the object falling in
  Effect effect;
};

// Gives the JSON fields that tie a zone to the stage, without braces, to be spliced in after its
// type. The marker fields are named differently: "respawn" and "respawn2" in two of the classes,
// "respawn1" and "respawn2" in "Death". Any other class gets just the two markers.
const char* zone_fields(const std::string& zone) {
  if (zone == "Dead")
    return R"("respawn": "R1", "respawn2": "R2", "Grasshopper": "Character", "GameOver": "Canvas/GameOver",
              "pause": "Canvas/Pause", "distance": "Canvas/DistanceText", "coins": "Canvas/CrystalsText")";
  if (zone == "Death")
    return R"("Grasshopper": "Character", "GameOver": "Canvas/GameOver", "pause": "Canvas/Pause",
              "distance": "Canvas/DistanceText", "coins": "Canvas/CrystalsText", "respawn1": "R1", "respawn2": "R2")";
  return R"("respawn": "R1", "respawn2": "R2")";
}

class DeathZoneRows : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DeathZoneRows, EachTagMeetsItsRow) {
  const ZoneCase& c = GetParam();
  HazardWorld w;
  w.build_stage();
  // Both markers lie left of x = -100, which the wait below uses to notice a move, and they are
  // 300 apart, so landing at the wrong one cannot pass.
  w.spawn(R"([{"name": "R1", "position": [-500, 300]}, {"name": "R2", "position": [-800, 250]}])");
  // The one falling in is the hero when tagged "Player", otherwise a course object; the hero the
  // zone refers to is always there.
  const bool hero = std::string(c.tag) == "Player";
  // Starts 30 above the zone, whose box reaches from y = -180 down to -220, and falls in under its
  // own gravity.
  eng::GameObject& o = hazardtest::spawn_probe(w, hero ? "Character" : "Thing", c.tag, {20, -150});
  // This hero stands at x = 2000, far outside the zone's 200 on either side, so it gives the
  // zone's field something to refer to without touching it.
  if (!hero) hazardtest::spawn_probe(w, "Character", "Player", {2000, 100});
  o.get_component<eng::Rigidbody2D>()->set_gravity_scale(20);
  // The zone comes last, when the markers, the hero and the canvas parts named in its fields
  // already exist.
  w.spawn(std::string(R"({"name": "Zone", "layer": "Hazard", "position": [0, -200], "components": [
      {"type": "BoxCollider2D", "size": [400, 40], "is_trigger": true}, {"type": ")") +
          c.zone + "\", " + zone_fields(c.zone) + "}]}");
  const std::string what = std::string(c.zone) + " with \"" + c.tag + "\"";
  // Stops at whichever outcome comes first: fallen out below the zone, moved to a marker, or
  // hidden. If none comes within 2 s, the checks that follow decide.
  w.run_until([&] { return o.position().y < -230 || o.position().x < -100 || !o.active_in_hierarchy(); }, 2);
  w.frame();
  switch (c.effect) {
    case Effect::run_ends:
      EXPECT_FALSE(o.active_in_hierarchy()) << what << ": the hero is hidden";
      EXPECT_TRUE(w.shown("Canvas/GameOver")) << what;
      EXPECT_FALSE(w.shown("Canvas/Pause")) << what;
      EXPECT_FALSE(w.shown("Canvas/DistanceText")) << what;
      EXPECT_FALSE(w.shown("Canvas/CrystalsText")) << what;
      break;
    case Effect::moved_to_first:
    case Effect::moved_to_second: {
      const eng::Vec2 marker = w.find(c.effect == Effect::moved_to_first ? "R1" : "R2").position();
      EXPECT_NEAR(o.position().x, marker.x, 1) << what;
      // The object keeps its gravity after the move and may already have dropped a little, so the
      // height gets a wider margin than x.
      EXPECT_NEAR(o.position().y, marker.y, 15) << what << " (and falling from there)";
      EXPECT_FALSE(w.shown("Canvas/GameOver")) << what;
      EXPECT_TRUE(w.find("Character").active_in_hierarchy()) << what;
      break;
    }
    case Effect::nothing:
      EXPECT_NEAR(o.position().x, 20, 1) << what << ": not moved";
      // Being this low proves that the object really entered the zone; one that had stopped above
      // it would pass the other checks for no reaction.
      EXPECT_LT(o.position().y, -190) << what << ": still falling through";
      EXPECT_TRUE(o.active_in_hierarchy()) << what;
      EXPECT_FALSE(w.shown("Canvas/GameOver")) << what;
      break;
  }
}

// The same tag can have another result in another zone. "Mud" goes to the second marker in "Dead"
// and "Dead1" but to the first in "Death", and "Mud1" is ignored by those two but sent to the
// second marker by "Death". The hero in "Dead1" has a test of its own below, since that restarts
// the run.
INSTANTIATE_TEST_SUITE_P(
    Rows, DeathZoneRows,
    ::testing::Values(
        ZoneCase{"Dead", "Player", Effect::run_ends}, ZoneCase{"Dead", "Enemy1", Effect::moved_to_first},
        ZoneCase{"Dead", "Mud", Effect::moved_to_second}, ZoneCase{"Dead", "Mud1", Effect::nothing},
        ZoneCase{"Dead", "Player's Dash", Effect::nothing}, ZoneCase{"Dead", "Enemy", Effect::nothing},
        ZoneCase{"Dead1", "Enemy1", Effect::moved_to_first}, ZoneCase{"Dead1", "Mud", Effect::moved_to_second},
        ZoneCase{"Dead1", "Mud1", Effect::nothing}, ZoneCase{"Death", "Player", Effect::run_ends},
        ZoneCase{"Death", "Enemy1", Effect::moved_to_first}, ZoneCase{"Death", "Mud", Effect::moved_to_first},
        ZoneCase{"Death", "Mud1", Effect::moved_to_second}, ZoneCase{"Death", "Untagged", Effect::nothing}));

// The restart zone asks for the restarted run; the change itself happens at the end of the frame.
TEST(Dead1, HeroFallingInRestartsTheRun) {
  HazardWorld w;
  w.build(0);
  auto& zone = w.place("DeadZoneRestart", {0, -300});
  // The handler is called directly and no frame is run, so the request can be read while it is
  // still pending.
  zone.get_component<game::Dead1>()->on_trigger_enter(*w.pc->colBase);
  EXPECT_EQ(w.engine->pending_scene(), "Game1");
  // Clearing the request also gives the second contact an empty start, so a new request from the
  // crate would show.
  w.engine->request_scene("");  // this test world has no "Game1" to load
  eng::GameObject& crate = hazardtest::spawn_probe(w, "Crate", "Enemy", {0, -300});
  zone.get_component<game::Dead1>()->on_trigger_enter(*crate.get_component<eng::Collider2D>());
  EXPECT_EQ(w.engine->pending_scene(), "") << "only the hero restarts it";
}

TEST(KillOnCollide, RemovesTheHeroAndNothingDanglesAfterwards) {
  HazardWorld w;
  w.build(0);
  w.place("KillZone", {1300, 20});  // its left edge at x = 300
  // The walker stands inside the zone from the start. Watching it through a Ref shows whether it
  // is still there, as a Ref reads empty once its object is removed.
  eng::Ref<eng::GameObject> walker(&hazardtest::spawn_probe(w, "Walker", "Enemy", {1000, 20}));
  w.run(0.2);
  EXPECT_TRUE(walker) << "only the hero is taken";
  EXPECT_FALSE(w.shown("Canvas/GameOver"));
  eng::Ref<eng::GameObject> hero(w.hero);
  eng::GameObject& rig = w.find("CameraRig");
  // The wait also ends when its time is up, so the assertion after it tells a removed hero from
  // one that was not reached. From then on the raw hero pointer of the world must not be used; the
  // checks go through the Ref or look objects up by name.
  w.start_running();
  w.run_until([&] { return !hero; }, 4);
  ASSERT_FALSE(hero) << "the hero is removed";
  EXPECT_TRUE(w.shown("Canvas/GameOver"));
  EXPECT_FALSE(w.shown("Canvas/Pause"));
  EXPECT_FALSE(w.shown("Canvas/DistanceText"));
  EXPECT_FALSE(w.shown("Canvas/CrystalsText"));
  EXPECT_FALSE(w.shown("GameMusic"));
  EXPECT_EQ(w.scene().find("Character"), nullptr);
  EXPECT_FALSE(rig.get_component<game::CameraFollow>()->target) << "the camera's target reads empty";

  // The camera, its shake, the runner and the right button keep running without the hero.
  const eng::Vec2 still = rig.position();
  // Starts a shake with no hero left. One second later the rig must not have moved, and the camera
  // inside it must be back at the rig's own position, with no offset remaining.
  w.camera_anim().set_trigger("SpikesShake2");
  w.run(1);
  EXPECT_EQ(rig.position(), still) << "the camera stays where it was";
  EXPECT_EQ(w.camera_anim().current_state(), "still");
  EXPECT_EQ(w.find("CameraRig/Main Camera").position(), still) << "and the shake has settled";
}

TEST(DestroyResist, HeroPassingSwitchesTheCourse) {
  HazardWorld w;
  w.build_stage();
  w.spawn(R"([{"name": "Resist"}, {"name": "MudGround"}, {"name": "Sand", "active": false},
              {"name": "Wall", "active": false}, {"name": "Knives"}])");
  auto& sw = w.place("ResistSwitch", {0, 100});
  auto* d = sw.get_component<game::DestroyResist>();
  // The fields are filled by hand after placing. "Sand" and "Wall" start inactive and are looked
  // up with find_any; the others are active, and find is enough.
  d->Resist = w.scene().find("Resist");
  d->MudGround = w.scene().find("MudGround");
  d->Sand = w.scene().find_any("Sand");
  d->Wall = w.scene().find_any("Wall");
  d->Knives = w.scene().find("Knives");
  // One digit for each object in the order listed, 1 when shown, so a single comparison covers all
  // five. The start is 11001, and the hero turns each digit over to 00110.
  auto states = [&] {
    std::string s;
    for (const char* n : {"Resist", "MudGround", "Sand", "Wall", "Knives"}) s += w.shown(n) ? '1' : '0';
    return s;
  };
  hazardtest::spawn_probe(w, "Thing", "Enemy", {0, 100});
  w.run(0.1);
  EXPECT_EQ(states(), "11001") << "only the hero flips it";
  // The hero arrives while the other object still stands in the same place, so an earlier contact
  // that was ignored must not use up the switch.
  hazardtest::spawn_probe(w, "Character", "Player", {0, 100});
  w.run(0.1);
  EXPECT_EQ(states(), "00110");
}

}  // namespace
