// A fight in the arena, played by the headless program: the first enemies come out of the den,
// the hero beats them with its leaves, and leaving (or falling) pays the coins, saved and shown on
// the end screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/headless_run.hpp"

namespace {

using nlohmann::json;
using testsupport::find_object;
using testsupport::object;

// A run from the arena scene (or another) on a save of its own, every ad ready at once.
struct ArenaRun : testsupport::HeadlessRun {
  explicit ArenaRun(const std::string& label) : HeadlessRun("arena-" + label) {
    scene = "Arena";
    env = {{"VOSKARI_ADS", "always"}};
    end_dump = false;  // the scripts write their own end.json
  }
};

// The saved coins as the dump shows the store: {"Coins": {"float": 112}}.
float coins(const json& dump) {
  const json& prefs = dump["prefs"];
  if (!prefs.contains("Coins")) return -1;
  return prefs["Coins"].value("float", -1.f);
}

TEST(ArenaScenario, EnemiesComeTheHeroBeatsThemAndLeavingPaysTheCoins) {
  ArenaRun r("fight");
  // Five damage tiers bought: each leaf takes 20 health. The hero stands at the wall and throws a
  // leaf every 0.6 s (key F) at what comes out of the den.
  std::string script = "0 pref float Coins 100\n";
  for (int tier = 1; tier <= 5; ++tier) script += "0 pref float d" + std::to_string(tier) + " 1\n";
  script += "0 scene Arena\n5.5 dump {DIR}/first.json\n";
  for (int i = 0; i < 18; ++i) {
    const double t = 9.5 + 0.6 * i;
    script += std::to_string(t) + " key f down\n" + std::to_string(t + 0.05) + " key f up\n";
  }
  script += "20.5 dump {DIR}/beaten.json\n21 click Canvas/Controls/Leave\n22.5 dump {DIR}/end.json\n";
  ASSERT_EQ(r.run(script, 23), 0) << r.log();

  const json first = r.dump("first.json");
  EXPECT_EQ(object(first, "ArenaGrass1")["active"], true) << "the first enemy came out after 5 s";
  EXPECT_EQ(find_object(first, "ArenaSpider1"), nullptr);
  EXPECT_EQ(object(first, "Crowd")["components"]["ArenaCrowd"]["Appeared"], 1);

  const json beaten = r.dump("beaten.json");
  EXPECT_EQ(object(beaten, "ArenaGrass1")["active"], false) << "beaten by the leaves";
  EXPECT_EQ(object(beaten, "ArenaSpider1")["active"], false) << "beaten by the leaves";
  EXPECT_EQ(object(beaten, "Character")["components"]["Damage"]["currenthealth"], 1) << "none reached the hero";
  const json& crowd = object(beaten, "Crowd")["components"]["ArenaCrowd"];
  EXPECT_EQ(crowd["Defeated"], 2);
  EXPECT_EQ(crowd["Appeared"], 4);
  EXPECT_EQ(coins(beaten), 100) << "nothing is paid before the end";

  const json end = r.dump("end.json");
  EXPECT_EQ(object(end, "Canvas/EndScreen")["active"], true);
  EXPECT_EQ(object(end, "Canvas/EndScreen/Frame/Title")["components"]["Text"]["text"], "You left the arena");
  // Two beaten at 5 each and four come at 1 each.
  EXPECT_EQ(object(end, "Canvas/EndScreen/Frame/CoinsText")["components"]["Text"]["text"], "14");
  EXPECT_EQ(coins(end), 114);
  EXPECT_EQ(object(end, "Spawner")["active"], false);
}

TEST(ArenaScenario, AFallEndsTheFightAndTheDoubledPayoutIsWatchedOnce) {
  ArenaRun r("fall");
  const std::string script = R"(
0 pref float Coins 50
0 scene Arena
6 set ArenaGrass1 Enemy1 currenthealth 0
7 set Character Damage currenthealth 0
11 dump {DIR}/end.json
11.5 click Canvas/EndScreen/Frame/X2Button
19 dump {DIR}/doubled.json
)";
  ASSERT_EQ(r.run(script, 20), 0) << r.log();
  const json end = r.dump("end.json");
  EXPECT_EQ(object(end, "Canvas/EndScreen/Frame/Title")["components"]["Text"]["text"], "You fell in the arena");
  EXPECT_EQ(coins(end), 56);  // one beaten (5) and one come (1)
  const json doubled = r.dump("doubled.json");
  EXPECT_EQ(coins(doubled), 62);
  EXPECT_EQ(object(doubled, "Canvas/EndScreen/Frame/CoinsText")["components"]["Text"]["text"], "12");
  EXPECT_EQ(object(doubled, "Admod")["active"], false);
}

TEST(ArenaScenario, TheHeroRunsIntoTheGateAndTheArenaLoads) {
  ArenaRun r("gate");
  const std::string script = R"(
0.5 key enter down
0.55 key enter up
1 spawn DungeonGate 600 0
8 dump {DIR}/arena.json
)";
  r.scene = "Game";
  ASSERT_EQ(r.run(script, 9), 0) << r.log();
  const json arena = r.dump("arena.json");
  EXPECT_EQ(arena["scene"], "Arena");
  EXPECT_NE(find_object(arena, "Spawner"), nullptr);
}

}  // namespace
