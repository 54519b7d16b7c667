// A run is the same run in the window and headless: the window's loop steps the game in the same
// fixed frames whatever its drawn frame rate, so the same seed and inputs give the same dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_run.hpp"

namespace {

using testsupport::Env;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

// The run started from its opening menu, a jump by the virtual button, one by its key, a slide.
const char* const run_script =
    "0.5 key enter down\n0.55 key enter up\n2 press Jump\n2.1 release Jump\n"
    "4 key space down\n4.05 key space up\n7 key s down\n7.3 key s up\n";

const Env no_sound{{"SDL_AUDIODRIVER", "dummy"}, {"ALSOFT_DRIVERS", "null"}};

std::string run_once(TempDir& dir, const std::string& label, std::vector<std::string> args, Env env) {
  const std::string dump = dir.path(label + ".json");
  args.insert(args.end(), {"--seconds", "12", "--seed", "7", "--script", dir.path("run.script"), "--dump", dump});
  for (const auto& [k, v] : no_sound) env[k] = v;
  const testsupport::ProgramResult r =
      testsupport::run_program(args, env, dir.path(label + ".out"), dir.path(label + ".err"));
  EXPECT_EQ(r.code, 0) << label << ": " << r.err;
  return read_file(dump);
}

TEST(SameRun, WindowLoopAtTwoDrawRatesDumpsTheHeadlessBytes) {
  TempDir dir("same-run");
  write_file(dir.path("run.script"), run_script);
  const std::string headless = run_once(dir, "headless", {"--headless"}, {});
  ASSERT_FALSE(headless.empty());
  for (const char* fps : {"24", "200"}) {
    SCOPED_TRACE(std::string("window at ") + fps + " drawn frames a second");
    // The window's own save folder: a window run never touches the player's.
    const std::string window =
        run_once(dir, std::string("window") + fps,
                 {"--scene", "Game", "--window", "1280x720", "--max-fps", fps, "--save-dir", dir.path(std::string("save") + fps)},
                 {{"SDL_VIDEODRIVER", "dummy"}});
    EXPECT_TRUE(window == headless) << "the window's dump differs from the headless one";
  }
}

}  // namespace
