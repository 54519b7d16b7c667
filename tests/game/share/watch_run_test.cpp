// Watch and Share on the game-over panel and the stats screen: each needs its kept run, Watch a
// program that can show it; Watch asks for the newest run or the best, Share hands the best run's
// file to the share sheet from the cache folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/services.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/ui/button.hpp"
#include "game/share/WatchRun.hpp"
#include "tests/support/headless_run.hpp"
#include "tests/support/scene_world.hpp"

namespace {

namespace fs = std::filesystem;

// Builds the JSON of one object whose button calls an operation of the WatchRun beside it. The
// name appears twice, as the object's own and as the click's target, so it must be unique in the
// scene. The arguments go in unescaped and must hold no quotes or backslashes.
std::string watch_button(const std::string& name, const std::string& which, const std::string& op) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Image"},
            {"type": "Button", "on_click": [{"target": ")" + name + R"(", "component": "WatchRun", "operation": ")" + op +
         R"("}]}, {"type": "WatchRun", "Which": ")" + which + R"("}]})";
}

TEST(WatchRun, WatchesTheNewestOrTheBestRunAndSharesTheBest) {
  testsupport::TempDir dir("watch-run");
  const fs::path saves = dir.dir() / "save", replays = saves / "replays";
  testsupport::SceneWorld w(testsupport::WorldOptions().saved_in(saves));
  // Holds the file last asked for through play_replay, and stays empty until then.
  std::optional<fs::path> asked;
  w.empty_scene();
  w.spawn(watch_button("NoRunYet", "last", "Watch"));
  w.frame();
  EXPECT_FALSE(w.get<eng::Button>("NoRunYet").interactable()) << "no run kept yet";

  fs::create_directories(replays);
  // Each file holds its own name as content, so a copy can be traced to its source. The text file
  // stands there to be passed over when the newest run is looked for.
  for (const char* f : {"run-000009.vsr", "run-000010.vsr", "best.vsr", "run-notes.txt"})
    testsupport::write_file(replays / f, f);
  // A new button is spawned for each stage, so each one starts with the files and the player as
  // they are at that moment.
  w.spawn(watch_button("NoProgram", "last", "Watch"));
  w.frame();
  EXPECT_FALSE(w.get<eng::Button>("NoProgram").interactable()) << "nothing here can show a replay";

  // The callback writes into a local variable by reference, so it must not be called once the test
  // has returned.
  w.engine->play_replay = [&](const fs::path& f) { asked = f; };
  w.spawn(watch_button("Last", "last", "Watch"));
  w.spawn(watch_button("Best", "best", "Watch"));
  w.spawn(watch_button("Share", "best", "Share"));
  w.frame();
  for (const char* b : {"Last", "Best", "Share"}) EXPECT_TRUE(w.get<eng::Button>(b).interactable()) << b;
  w.get<game::WatchRun>("Last").Watch();
  // Number 10 wins over 9, and best.vsr is not taken for a numbered run.
  EXPECT_EQ(asked, replays / "run-000010.vsr");
  w.get<game::WatchRun>("Best").Watch();
  EXPECT_EQ(asked, replays / "best.vsr");

  const char* old_cache = std::getenv("XDG_CACHE_HOME");
  // Copied into a string before setenv, which may invalidate the pointer from getenv.
  const std::optional<std::string> kept = old_cache ? std::optional<std::string>(old_cache) : std::nullopt;
  setenv("XDG_CACHE_HOME", (dir.dir() / "cache").c_str(), 1);
  auto sheet = std::make_unique<eng::RecordingShareSheet>();
  eng::RecordingShareSheet* shared = sheet.get();
  eng::services(*w.engine).share = std::move(sheet);
  w.get<game::WatchRun>("Share").Share();
  // Put back before the assertions, because a failed ASSERT leaves the test at once and would skip
  // it.
  if (kept)
    setenv("XDG_CACHE_HOME", kept->c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");
  ASSERT_EQ(shared->requests.size(), 1u);
  // The shared file has another name than the kept one, so its content is what shows where it came
  // from.
  EXPECT_EQ(shared->requests[0].file.filename(), "best run.vsr");
  EXPECT_EQ(testsupport::read_file(shared->requests[0].file), "best.vsr") << "the best run's file, copied whole";
}

}  // namespace
