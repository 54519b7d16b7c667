// From a run to the dash tree and back into a run: rubies picked up on the course pay for the dash,
// bought by taps on the tree and its pop-up window, and the next run shows the dash button. Without
// the purchase the same run keeps it hidden.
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
using json = nlohmann::json;

struct ShopRun {
  fs::path dir;
  explicit ShopRun(const std::string& label) {
    dir = fs::temp_directory_path() / ("voskari-shop-dash-" + label + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
  }
  ~ShopRun() { fs::remove_all(dir); }
  int run(std::string script, double seconds) {
    for (size_t at; (at = script.find("{DIR}")) != std::string::npos;) script.replace(at, 5, dir.string());
    std::ofstream(dir / "run.script") << script;
    std::ostringstream cmd;
    cmd << "SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null '" << VOSKARI_BINARY << "' --headless --scene Game --seconds "
        << seconds << " --script '" << (dir / "run.script").string() << "' --save-dir '" << (dir / "save").string()
        << "' --dump '" << (dir / "end.json").string() << "' >'" << (dir / "log.txt").string() << "' 2>&1";
    const int status = std::system(cmd.str().c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string log() const {
    std::ifstream in(dir / "log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  json dump(const std::string& name) const {
    std::ifstream in(dir / name);
    if (!in) throw std::runtime_error("no dump " + name);
    return json::parse(in);
  }
};

const json& object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o;
  throw std::runtime_error("the dump has no object '" + path + "'");
}

bool active(const json& dump, const std::string& path) { return object(dump, path)["active"].get<bool>(); }

// The first run: start, pick up two rubies laid in the hero's way, leave for the menu.
constexpr const char* EarnRubies = R"(
0    pref int TutorialIsFinished 1
0    scene Game
0.5  key enter down
0.55 key enter up
0.6  spawn Ruby 150 22
0.6  spawn Ruby 190 22
2.9  dump {DIR}/earned.json
3    scene Menu
3.3  click Shop
3.6  click Canvas/CharactersShop/Dashtree
4    click Canvas/Tree/DashUnlock
)";

// Back to the hub, its play button (the run loads behind the loading screen), the start key.
constexpr const char* PlayAgain = R"(
5    click Canvas/Back
5.3  click Canvas/Play
7    key enter down
7.05 key enter up
8    dump {DIR}/next_run.json
)";

TEST(ShopDashScenario, RubiesFromARunBuyTheDashAndTheNextRunShowsItsButton) {
  ShopRun r("bought");
  const std::string buy = "4.5  click Canvas/Windows/DashUnlockPUW/Frame/Buy\n";
  ASSERT_EQ(r.run(std::string(EarnRubies) + buy + PlayAgain, 9), 0) << r.log();
  const json earned = r.dump("earned.json");
  EXPECT_FALSE(active(earned, "Canvas/Dash")) << "no dash before it is bought";
  const json next = r.dump("next_run.json");
  EXPECT_EQ(next["scene"], "Game");
  EXPECT_TRUE(active(next, "Canvas/Dash")) << r.log();
  eng::PrefStore saved(r.dir / "save" / "save.db");
  EXPECT_EQ(saved.get<int>(game::keys::DashUnlock, 0), 1);
  EXPECT_EQ(saved.get<float>(game::keys::WastedRubies, 0), 1);
  EXPECT_EQ(saved.get<float>(game::keys::Rubies, -1), 1) << "two picked up, one paid for the dash";
}

TEST(ShopDashScenario, WithoutThePurchaseTheNextRunHasNoDashButton) {
  ShopRun r("not-bought");
  ASSERT_EQ(r.run(std::string(EarnRubies) + PlayAgain, 9), 0) << r.log();
  const json next = r.dump("next_run.json");
  EXPECT_EQ(next["scene"], "Game");
  EXPECT_FALSE(active(next, "Canvas/Dash"));
  eng::PrefStore saved(r.dir / "save" / "save.db");
  EXPECT_EQ(saved.get<int>(game::keys::DashUnlock, 0), 0);
  EXPECT_EQ(saved.get<float>(game::keys::Rubies, -1), 2) << "the rubies are still there";
}

}  // namespace
