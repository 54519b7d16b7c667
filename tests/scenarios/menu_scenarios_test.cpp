// The program from its menu: quitting through the menu's button ends the run early with the save
// written; the shop and back again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace {

namespace fs = std::filesystem;

struct MenuRun {
  fs::path dir;
  MenuRun() {
    dir = fs::temp_directory_path() / ("voskari-menu-scenario-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
  }
  ~MenuRun() { fs::remove_all(dir); }
  int run(const std::string& script, const std::string& extra = "") {
    std::ofstream(dir / "run.script") << script;
    std::ostringstream cmd;
    cmd << "SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null '" << VOSKARI_BINARY
        << "' --headless --scene Menu --seconds 30 --script '" << (dir / "run.script").string() << "' --save-dir '"
        << (dir / "save").string() << "' --dump '" << (dir / "end.json").string() << "' " << extra << " >'"
        << (dir / "log.txt").string() << "' 2>&1";
    const int status = std::system(cmd.str().c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string log() const {
    std::ifstream in(dir / "log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  nlohmann::json dump() const {
    std::ifstream in(dir / "end.json");
    return nlohmann::json::parse(in);
  }
};

TEST(MenuScenario, QuitEndsTheProgramWithTheSaveWritten) {
  MenuRun r;
  ASSERT_EQ(r.run("0.1 pref float Crystals 42\n0.5 click Quit\n"), 0) << r.log();
  const nlohmann::json d = r.dump();
  EXPECT_EQ(d["scene"], "Menu");
  EXPECT_LT(d["time"].get<double>(), 2) << "ended by the quit button, not by --seconds 30";
  eng::PrefStore saved(r.dir / "save" / "save.db");
  EXPECT_EQ(saved.get<float>(game::keys::Crystals, 0), 42);
}

TEST(MenuScenario, ShopAndBackAgain) {
  MenuRun r;
  ASSERT_EQ(r.run("0.2 click Shop\n0.5 click Canvas/Back\n1 click Quit\n"), 0) << r.log();
  EXPECT_EQ(r.dump()["scene"], "Menu");
  EXPECT_LT(r.dump()["time"].get<double>(), 2);
}

}  // namespace
