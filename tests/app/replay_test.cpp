// Replays: a recorded run plays back as the same run, headless and in the window's loop; a replay
// that cannot be the same run here is refused; the save folder keeps the last runs and the best.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/run_replays.hpp"
#include "engine/data/replay.hpp"
#include "tests/support/headless_run.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::Env;
using testsupport::read_file;
using testsupport::TempDir;
using testsupport::write_file;

// Laid over the environment of each run in this group, so the game process opens no real sound
// device: SDL takes its dummy driver and OpenAL its null backend.
const Env no_sound{{"SDL_AUDIODRIVER", "dummy"}, {"ALSOFT_DRIVERS", "null"}};

// The environment is taken by value and the sound settings are written last, so they win over a
// caller's value for the same key. The label names the two output files, which is why runs
// compared within one test carry different labels.
testsupport::ProgramResult run(TempDir& dir, const std::string& label, std::vector<std::string> args, Env env = {}) {
  for (const auto& [k, v] : no_sound) env[k] = v;
  return testsupport::run_program(args, env, dir.path(label + ".out"), dir.path(label + ".err"));
}

// The run started, a jump through the on-screen button (a pointer's press on it), one by the
// virtual button, one by its key, a slide.
const char* const run_script =
    "0.5 key enter down\n0.55 key enter up\n1.5 click Canvas/Up\n2 press Jump\n2.1 release Jump\n"
    "4 key space down\n4.05 key space up\n7 key s down\n7.3 key s up\n";

TEST(Replay, RecordedRunPlaysBackToTheSameBytesHeadlessAndInTheWindow) {
  TempDir dir("replay");
  write_file(dir.path("run.script"), run_script);
  // The seed, length and script are given here and not to the playbacks below, so whatever those
  // need to repeat the run has to come out of run.vsr.
  const auto rec = run(dir, "record",
                       {"--headless", "--seconds", "12", "--seed", "5", "--script", dir.path("run.script"), "--record",
                        dir.path("run.vsr"), "--dump", dir.path("recorded.json")});
  ASSERT_EQ(rec.code, 0) << rec.err;
  const std::string recorded = read_file(dir.path("recorded.json"));
  // A bound on size for a 12 second run: a file that stored state for each frame would soon pass
  // it. On failure the replay's text is printed.
  EXPECT_LT(fs::file_size(dir.path("run.vsr")), 2000u) << read_file(dir.path("run.vsr"));

  const auto headless = run(dir, "headless", {"--headless", "--replay", dir.path("run.vsr"), "--dump", dir.path("h.json")});
  ASSERT_EQ(headless.code, 0) << headless.err;
  // The strings are compared inside EXPECT_TRUE because EXPECT_EQ would print both whole dumps on
  // a mismatch.
  EXPECT_TRUE(read_file(dir.path("h.json")) == recorded) << "headless playback differs";

  // Without --headless the window's loop runs, on SDL's dummy video driver so no display is
  // needed. The low frame cap makes drawing pace differ from the headless run.
  const auto window = run(dir, "window", {"--replay", dir.path("run.vsr"), "--max-fps", "25", "--dump", dir.path("w.json")},
                          {{"SDL_VIDEODRIVER", "dummy"}});
  ASSERT_EQ(window.code, 0) << window.err;
  EXPECT_TRUE(read_file(dir.path("w.json")) == recorded) << "playback in the window's loop differs";
}

TEST(Replay, ReplayThatCannotBeTheSameRunIsRefused) {
  TempDir dir("replay-refused");
  write_file(dir.path("run.script"), run_script);
  ASSERT_EQ(run(dir, "record", {"--headless", "--seconds", "3", "--script", dir.path("run.script"), "--record",
                                dir.path("run.vsr")})
                .code,
            0);
  const std::string good = read_file(dir.path("run.vsr"));
  // Each variant changes one field of a valid replay and is written out again by write_replay, so
  // it is refused for that field and not for a failed check.
  eng::Replay other_content = eng::parse_replay(good, "run.vsr");
  other_content.content = "0123456789abcdef";
  eng::Replay newer = eng::parse_replay(good, "run.vsr");
  newer.format = eng::replay_format + 1;
  std::string damaged = good;
  // Changes one byte of the raw text, "key enter down" to "jey enter down", without writing the
  // replay anew, so the check stored in it no longer matches. The recording must contain that
  // phrase.
  damaged[damaged.find("key enter down")] = 'j';
  struct Case {
    const char* label;
    std::string text;
    std::string says;
  };
  // The expected format numbers are built from eng::replay_format, so this case stays right when
  // the format is raised.
  const std::vector<Case> cases{
      {"other content", eng::write_replay(other_content), "recorded on other content (its content 0123456789abcdef"},
      {"newer format", eng::write_replay(newer),
       "format " + std::to_string(eng::replay_format + 1) + " is newer than this game's (" +
           std::to_string(eng::replay_format) + ")"},
      {"damaged", damaged, "damaged: its check does not match"},
      {"cut off", good.substr(0, good.size() / 2), "damaged: the replay is cut off"},
      {"not a replay", "0.5 key enter down\n", "not a replay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    write_file(dir.path("bad.vsr"), c.text);
    const auto r = run(dir, "bad", {"--headless", "--replay", dir.path("bad.vsr")});
    // The exit code is the same for each refusal; the message checked next tells the cases apart.
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }

  // A replay of the first format (which kept no course) still plays, the same run as before.
  eng::Replay first = eng::parse_replay(good, "run.vsr");
  // Format 1 and an empty course go together; after a round trip through text the course must read
  // as unknown, while the untouched recording still knows its own.
  first.format = 1;
  first.course.clear();
  const eng::Replay read_back = eng::parse_replay(eng::write_replay(first), "first.vsr");
  EXPECT_FALSE(read_back.course_known());
  EXPECT_TRUE(eng::parse_replay(good, "run.vsr").course_known());
  write_file(dir.path("first.vsr"), eng::write_replay(first));
  // The recording above made no dump, so the two playbacks are compared with each other.
  ASSERT_EQ(run(dir, "now", {"--headless", "--replay", dir.path("run.vsr"), "--dump", dir.path("now.json")}).code, 0);
  const auto r = run(dir, "first", {"--headless", "--replay", dir.path("first.vsr"), "--dump", dir.path("first.json")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(read_file(dir.path("first.json")), read_file(dir.path("now.json")));
}

TEST(Replay, EveryRunOnASaveIsKeptAndPlaysBack) {
  TempDir dir("replay-runs");
  write_file(dir.path("run.script"), run_script);
  // No --record is given: the save folder alone must cause the replay to be kept.
  const auto played = run(dir, "played",
                          {"--headless", "--seconds", "6", "--seed", "9", "--script", dir.path("run.script"), "--save-dir",
                           dir.path("save"), "--dump", dir.path("played.json")});
  ASSERT_EQ(played.code, 0) << played.err;
  const fs::path kept = dir.dir() / "save" / "replays" / "run-000001.vsr";
  ASSERT_TRUE(fs::exists(kept)) << "the run's replay is written when the session ends";
  // In a fresh save folder the first run is also the best one.
  ASSERT_TRUE(fs::exists(dir.dir() / "save" / "replays" / "best.vsr"));
  const auto back = run(dir, "back", {"--headless", "--replay", kept.string(), "--dump", dir.path("back.json")});
  ASSERT_EQ(back.code, 0) << back.err;
  // The played session's dump holds the save it wrote; the replay plays on a store of its own, so
  // compare the scene's objects.
  const auto a = nlohmann::json::parse(read_file(dir.path("played.json")));
  const auto b = nlohmann::json::parse(read_file(dir.path("back.json")));
  EXPECT_EQ(a["frame"], b["frame"]);
  EXPECT_TRUE(a["objects"] == b["objects"]) << "the kept run plays back differently";
}

TEST(Replay, StoreKeepsTheLastTwentyRunsAndTheBest) {
  TempDir dir("replay-store");
  voskari::ReplayStore store(dir.dir() / "replays");
  eng::Replay r;
  r.content = "c";
  r.scene = "Game";
  r.frames = 10;
  // Twenty-five runs, so numbers 1 to 5 are dropped. The best, 80, is run 2 and so loses its own
  // file; the later 79 and the final 3 must not replace it in best.vsr.
  const std::vector<float> distances{5, 80, 30, 2, 79, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
  for (float d : distances) {
    r.distance = d;
    std::string error;
    ASSERT_TRUE(store.keep(r, error)) << error;
  }
  std::vector<std::string> runs;
  for (const auto& e : fs::directory_iterator(store.dir()))
    if (e.path().filename() != "best.vsr") runs.push_back(e.path().filename().string());
  // Directory iteration has no fixed order. The numbers are zero-padded, so sorting by name sorts
  // by run.
  std::sort(runs.begin(), runs.end());
  ASSERT_EQ(runs.size(), 20u);
  EXPECT_EQ(runs.front(), "run-000006.vsr");
  EXPECT_EQ(runs.back(), "run-000025.vsr");
  EXPECT_EQ(store.last(), store.dir() / "run-000025.vsr");
  EXPECT_EQ(eng::load_replay(store.best()).distance, 80) << "the best stays when its run file is gone";
}

}  // namespace
