// The program from its menu: quitting through the menu's button ends the run early with the save
// written; the shop and back again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "tests/support/headless_run.hpp"

namespace {

// Half a minute from the menu on a save of its own.
struct MenuRun : testsupport::HeadlessRun {
  MenuRun() : HeadlessRun("menu-scenario") {
    scene = "Menu";
    seconds = 30;
  }
};

TEST(MenuScenario, QuitEndsTheProgramWithTheSaveWritten) {
  MenuRun r;
  ASSERT_EQ(r.run("0.1 pref float Crystals 42\n0.5 click Quit\n"), 0) << r.log();
  const nlohmann::json d = r.dump();
  EXPECT_EQ(d["scene"], "Menu");
  EXPECT_LT(d["time"].get<double>(), 2) << "ended by the quit button, not by --seconds 30";
  eng::PrefStore saved(r.save_file());
  EXPECT_EQ(saved.get<float>(game::keys::Crystals, 0), 42);
}

TEST(MenuScenario, ShopAndBackAgain) {
  MenuRun r;
  ASSERT_EQ(r.run("0.2 click Shop\n0.5 click Canvas/Back\n1 click Quit\n"), 0) << r.log();
  EXPECT_EQ(r.dump()["scene"], "Menu");
  EXPECT_LT(r.dump()["time"].get<double>(), 2);
}

}  // namespace
