// Whole runs of the headless program: a death with its revive, and a dash, checked in state dumps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/headless_run.hpp"

namespace {

using nlohmann::json;
using testsupport::active;
using testsupport::HeadlessRun;
using testsupport::object;

// Each script line starts with its time in seconds. Health goes to 0 at 2, the panel is due 2 s
// later, at 4, and the revive comes at 4.5, so its protection runs out at 9.5. The dumps sit on
// either side of these moments; an event that moves must take the dumps after it along.
TEST(Scenario, DeathOpensTheRevivePanelAndReviveProtectsForFiveSeconds) {
  HeadlessRun r("death");
  ASSERT_EQ(r.run(R"(
0.5 call Canvas CanvasButtons StartRun
2   set Character Damage currenthealth 0
2.1 dump {DIR}/dying.json
3.9 dump {DIR}/waiting.json
4.2 dump {DIR}/panel.json
4.5 call Character Damage Revive
5   dump {DIR}/frozen.json
6   dump {DIR}/protected.json
9.3 dump {DIR}/still_protected.json
)",
                  10),
            0)
      << r.log();

  // object() returns a reference into the dump it is given, so the dump stays in a named constant
  // for as long as its hero is read.
  const json dying = r.dump("dying.json");
  const json& hero = object(dying, "Character");
  EXPECT_EQ(hero["layer"], "ImmunePlayer");
  EXPECT_EQ(hero["components"]["PlatformerCharacter2D"]["Dead"], true);
  // The script set 0, but a tenth of a second later 0.01 is expected, so a check for zero would
  // fail here.
  EXPECT_FLOAT_EQ(hero["components"]["Damage"]["currenthealth"].get<float>(), 0.01f);
  EXPECT_TRUE(active(dying, "Canvas/BlockingPanel"));
  EXPECT_FALSE(active(dying, "Canvas/RevivePanel"));
  EXPECT_FALSE(active(dying, "Canvas/Pause"));

  const json waiting = r.dump("waiting.json");
  // The death is 1.9 s old in this dump and 2.2 s old in the next, so the two bracket the delay.
  EXPECT_FALSE(active(waiting, "Canvas/RevivePanel")) << "not before 2 s";
  const json panel = r.dump("panel.json");
  EXPECT_TRUE(active(panel, "Canvas/RevivePanel"));
  EXPECT_FALSE(active(panel, "Canvas/BlockingPanel"));

  const json frozen = r.dump("frozen.json");
  const json& h1 = object(frozen, "Character");
  EXPECT_EQ(h1["components"]["Damage"]["revived"], 1);
  EXPECT_EQ(h1["components"]["Damage"]["currenthealth"], 1);
  // The revive is 0.5 s old here; the next dump, at 1.5 s, lies past the 1.1 s.
  EXPECT_EQ(h1["components"]["PlatformerCharacter2D"]["Dead"], true) << "still for 1.1 s";
  EXPECT_EQ(h1["layer"], "ImmunePlayer");
  EXPECT_FALSE(active(frozen, "Canvas/RevivePanel"));
  EXPECT_TRUE(active(frozen, "Canvas/Pause"));

  const json protected_dump = r.dump("protected.json");
  const json& h2 = object(protected_dump, "Character");
  EXPECT_EQ(h2["components"]["PlatformerCharacter2D"]["Dead"], false);
  EXPECT_EQ(h2["layer"], "ImmunePlayer");
  // This is 4.8 s after the revive, just inside the five seconds. The unnamed dump lives until the
  // comparison is done.
  EXPECT_EQ(object(r.dump("still_protected.json"), "Character")["layer"], "ImmunePlayer");

  const json end_dump = r.dump("end.json");
  const json& end = object(end_dump, "Character");
  EXPECT_EQ(end["layer"], "Player") << "5 s after the revive";
  EXPECT_GT(end["velocity"][0].get<float>(), 100) << "running again";
}

TEST(Scenario, BoughtDashCarriesTheHeroWithItsTagAndTrail) {
  HeadlessRun r("dash");
  // The dash is read from the save when the hero is created, so the scene is loaded again after
  // the purchase; the start button is pressed by its key.
  ASSERT_EQ(r.run(R"(
0    pref int DashUnlock 1
0    scene Game
0.5  key enter down
0.55 key enter up
1.9  dump {DIR}/before.json
2    key d down
2.05 key d up
2.15 dump {DIR}/dashing.json
)",
                  3),
            0)
      << r.log();
  const json before = r.dump("before.json");
  EXPECT_TRUE(active(before, "Canvas/Dash")) << "shown once the dash is bought";
  EXPECT_FALSE(active(before, "Canvas/Menu"));
  EXPECT_NEAR(object(before, "Character")["velocity"][0].get<float>(), 125, 1) << "running";

  const json dashing = r.dump("dashing.json");
  const json& hero = object(dashing, "Character");
  EXPECT_EQ(hero["tag"], "Player's Dash");
  // The dash adds 375 to the run speed of 125, so about 500 is expected 0.15 s after the key goes
  // down.
  EXPECT_NEAR(hero["velocity"][0].get<float>(), 125 + 375, 5);
  EXPECT_EQ(hero["components"]["PlatformerCharacter2D"]["CurrentEnergy"], 0);
  int trail = 0;
  for (const json& o : dashing["objects"])
    if (o["name"] == "TrailSprite") ++trail;
  EXPECT_GT(trail, 0) << "after-images follow the dash";

  // The run stops at 3 s, one second after the dash key, by which time both tag and speed must be
  // back.
  const json end_dump = r.dump("end.json");
  const json& after = object(end_dump, "Character");
  EXPECT_EQ(after["tag"], "Player");
  EXPECT_NEAR(after["velocity"][0].get<float>(), 125, 1) << "back to the run speed";
}

// The counterpart of the test above: the same keys at the same times, but on a new save where
// DashUnlock was not written.
TEST(Scenario, WithoutTheDashItsKeyDoesNothing) {
  HeadlessRun r("nodash");
  ASSERT_EQ(r.run(R"(
0.5  key enter down
0.55 key enter up
2    key d down
2.05 key d up
2.15 dump {DIR}/after.json
)",
                  2.5),
            0)
      << r.log();
  const json after = r.dump("after.json");
  // active() throws for a path that is not in the dump, so both buttons must exist in the scene
  // and be inactive.
  EXPECT_FALSE(active(after, "Canvas/Dash"));
  EXPECT_FALSE(active(after, "Canvas/DashDisabled"));
  EXPECT_EQ(object(after, "Character")["tag"], "Player");
  EXPECT_NEAR(object(after, "Character")["velocity"][0].get<float>(), 125, 1);
}

}  // namespace
