// A whole session of the headless program on the run scene, driven by a script the way a player
// would play it: start, die, pay for a revive, pause and resume with Escape, die again, decline the
// offer, and leave the game-over panel for the menu.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/headless_run.hpp"

namespace {

using nlohmann::json;
using testsupport::active;
using testsupport::has_object;
using testsupport::object;

// The run scene on a save of its own; the script writes the dumps.
struct Session : testsupport::HeadlessRun {
  Session() : HeadlessRun("session") { end_dump = false; }
};
float pref_float(const json& dump, const std::string& key) { return dump["prefs"][key]["float"].get<float>(); }

TEST(SessionScenario, RunDeathReviveGameOverMenu) {
  Session s;
  // The save is set before the run scene is loaded again, so the run counter reads it.
  ASSERT_EQ(s.run(R"(
0    pref int TutorialIsFinished 1
0    pref float Rubies 3
0    scene Game
0.5  key enter down
0.55 key enter up
2    set Character Damage currenthealth 0
4.3  dump {DIR}/offer.json
4.4  click Canvas/RevivePanel/Frame/Button3R
4.6  dump {DIR}/revived.json
7    key escape down
7.05 key escape up
7.5  dump {DIR}/paused.json
8    key escape down
8.05 key escape up
8.5  dump {DIR}/resumed.json
10   set Character Damage currenthealth 0
12.3 dump {DIR}/second_offer.json
12.4 click Canvas/RevivePanel/Frame/NoThanks
12.6 dump {DIR}/game_over.json
13   click Canvas/GameOver/Frame/ToMenu
13.5 dump {DIR}/menu.json
)",
                  14),
            0)
      << s.log();

  const json offer = s.dump("offer.json");
  EXPECT_TRUE(active(offer, "Canvas/RevivePanel"));
  EXPECT_TRUE(active(offer, "Canvas/RevivePanel/Frame/Button3R"));
  EXPECT_TRUE(object(offer, "Canvas/RevivePanel/Frame/Button3R")["components"]["Button"]["interactable"].get<bool>());

  const json revived = s.dump("revived.json");
  EXPECT_FALSE(active(revived, "Canvas/RevivePanel"));
  EXPECT_EQ(object(revived, "Character")["components"]["Damage"]["revived"], 1);
  EXPECT_FLOAT_EQ(pref_float(revived, "Rubies"), 0) << "three rubies paid";

  const json paused = s.dump("paused.json");
  EXPECT_EQ(paused["timeScale"], 0);
  EXPECT_TRUE(active(paused, "Canvas/PausePanel"));
  const json resumed = s.dump("resumed.json");
  EXPECT_EQ(resumed["timeScale"], 1);
  EXPECT_FALSE(active(resumed, "Canvas/PausePanel"));

  const json second = s.dump("second_offer.json");
  EXPECT_TRUE(active(second, "Canvas/RevivePanel/Frame/Button5R"));
  EXPECT_FALSE(object(second, "Canvas/RevivePanel/Frame/Button5R")["components"]["Button"]["interactable"].get<bool>())
      << "no rubies left for the second revive";

  const json over = s.dump("game_over.json");
  EXPECT_TRUE(active(over, "Canvas/GameOver"));
  EXPECT_FALSE(has_object(over, "Canvas/RevivePanel")) << "the declined offer is gone";

  const json menu = s.dump("menu.json");
  EXPECT_EQ(menu["scene"], "Menu");
}

}  // namespace
