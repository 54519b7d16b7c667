// The program itself, run as tools and scenario tests run it: flags, scripts, dumps, exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_run.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::read_file;
using testsupport::write_file;
using Result = testsupport::ProgramResult;

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("voskari_cli_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "save");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path path(const std::string& name) const { return dir_ / name; }
  std::string content() const { return std::string(VOSKARI_TEST_DATA) + "/content_min"; }

  using Env = testsupport::Env;

  // Runs the program with its own save folder and the test content unless the test says otherwise.
  Result run(std::vector<std::string> args, bool defaults = true) { return run_env(std::move(args), {}, defaults); }

  Result run_env(std::vector<std::string> args, const Env& env, bool defaults = true) {
    if (defaults) {
      args.insert(args.end(), {"--save-dir", (dir_ / "save").string()});
      args.insert(args.end(), {"--content", content()});
    }
    return testsupport::run_program(args, env, dir_ / "stdout.txt", dir_ / "stderr.txt");
  }

  fs::path dir_;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Counts line ends, so a last line without one is not counted: "a\nb" gives 1.
size_t line_count(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// A window run on SDL's dummy video driver (chosen, so allowed) without a sound card's chatter.
const std::map<std::string, std::optional<std::string>> dummy_video{
    {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"ALSOFT_DRIVERS", "null"}};

TEST_F(Cli, FramesGiveThatFrameInTheDump) {
  const Result r = run({"--headless", "--scene", "Tiny", "--frames", "7", "--dump", path("d.json").string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const json d = json::parse(read_file(path("d.json")));
  EXPECT_EQ(d["frame"], 7);
  EXPECT_EQ(d["scene"], "Tiny");
  // The default rate is 60 frames a second, so 7 frames are about 0.1167 s.
  EXPECT_NEAR(d["time"].get<double>(), 7.0 / 60, 1e-6);
  EXPECT_EQ(d["objects"].size(), 6u);  // Hidden/Inner included

  // A dump to "-" goes to standard output. Parsing all of it as JSON also shows that nothing else
  // is printed there. At 30 frames a second, 0.5 s is 15 frames.
  const Result s = run({"--headless", "--scene", "Tiny", "--seconds", "0.5", "--fps", "30", "--dump", "-"});
  ASSERT_EQ(s.code, 0) << s.err;
  EXPECT_EQ(json::parse(s.out)["frame"], 15);
}

TEST_F(Cli, SameSeedAndScriptGiveTheSameBytes) {
  write_file(path("s.txt"),
             "# push the crate, change the save, change scene, push again\n"
             "0.1 set Crate Rigidbody2D velocity [60, 120]\n"
             "0.2 pref float Coins 3\n"
             "0.25 dump " +
                 path("mid.json").string() +
                 "\n"
                 "0.4 scene Other\n"
                 "0.5 set Slider Rigidbody2D velocity [30, 0]\n");
  std::string first_mid, first_end;
  for (int i = 0; i < 2; ++i) {
    const Result r = run({"--headless", "--scene", "Tiny", "--seed", "42", "--seconds", "1", "--script",
                          path("s.txt").string(), "--dump", path("end.json").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string mid = read_file(path("mid.json")), end = read_file(path("end.json"));
    if (i == 0) {
      first_mid = mid;
      first_end = end;
      fs::remove_all(path("save"));  // the second run starts from the same empty save
      continue;
    }
    EXPECT_EQ(mid, first_mid);
    EXPECT_EQ(end, first_end);
  }
  const json mid = json::parse(first_mid), end = json::parse(first_end);
  EXPECT_EQ(mid["frame"], 15);  // dumped before the frame at 0.25 s
  EXPECT_EQ(mid["prefs"]["Coins"]["float"], 3);
  EXPECT_EQ(mid["scene"], "Tiny");
  EXPECT_EQ(end["scene"], "Other");
  EXPECT_EQ(end["prefs"]["Coins"]["float"], 3);
  EXPECT_GT(end["objects"][1]["position"][0].get<double>(), 5);  // the slider was pushed right
}

TEST_F(Cli, BadFlagsExitWith2AndTheUsage) {
  // The rows are an unknown flag, a value that is not a number, and two flags that each set the
  // length of the run.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--headless", "--bogus"},
                                             {"--headless", "--frames", "x"},
                                             {"--headless", "--seconds", "1", "--frames", "1"}}) {
    const Result r = run(args);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_TRUE(has(r.err, "Usage:")) << r.err;
  }
  const Result r = run({"--headless", "--bogus"});
  EXPECT_TRUE(has(r.err, "unknown flag '--bogus'")) << r.err;
  const Result scene = run({"--headless", "--scene", "Nowhere"});
  EXPECT_EQ(scene.code, 2);
  EXPECT_TRUE(has(scene.err, "no scene named 'Nowhere'")) << scene.err;
  // Run without the defaults, which would otherwise add a second --content that points to a valid
  // folder.
  const Result content = run({"--headless", "--content", path("none").string()}, false);
  EXPECT_EQ(content.code, 2);
  EXPECT_TRUE(has(content.err, "no content folder")) << content.err;
  // Help that was asked for goes to standard output with code 0, while the usage after a mistake
  // goes to standard error with code 2.
  const Result help = run({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(has(help.out, "--headless")) << help.out;
}

TEST_F(Cli, BadScriptLinesExitWith2NamingTheLine) {
  write_file(path("syntax.txt"), "0 press Jump\n# fine so far\n1 jump high\n");
  const Result syntax = run({"--headless", "--scene", "Tiny", "--script", path("syntax.txt").string(), "--dump",
                             path("never.json").string()});
  EXPECT_EQ(syntax.code, 2);
  EXPECT_TRUE(has(syntax.err, "syntax.txt:3: unknown action 'jump'")) << syntax.err;
  EXPECT_FALSE(fs::exists(path("never.json")));  // failed before the run

  // Both lines are well formed; the second fails because the scene has no object of that name. The
  // message still gives the line in the script.
  write_file(path("names.txt"), "0 press Jump\n0.5 call Nobody Rigidbody2D Stop\n");
  const Result names = run({"--headless", "--scene", "Tiny", "--script", path("names.txt").string()});
  EXPECT_EQ(names.code, 2);
  EXPECT_TRUE(has(names.err, "names.txt:2: no object named 'Nobody'")) << names.err;

  const Result missing = run({"--headless", "--scene", "Tiny", "--script", path("absent.txt").string()});
  EXPECT_EQ(missing.code, 2);
  EXPECT_TRUE(has(missing.err, "absent.txt")) << missing.err;
}

TEST_F(Cli, ScriptsSetAnObjectsOwnKeysAndRefuseUnknownLayersAndTags) {
  write_file(path("keys.txt"), "0 set Ball layer Ground\n0 set Ball tag Respawn\n0 set Hidden active true\n");
  const Result r =
      run({"--headless", "--scene", "Tiny", "--frames", "2", "--script", path("keys.txt").string(), "--dump", "-"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json d = json::parse(r.out);
  for (const json& o : d["objects"]) {
    if (o["path"] == "Ball") {
      EXPECT_EQ(o["layer"], "Ground");
      EXPECT_EQ(o["tag"], "Respawn");
    }
    if (o["path"] == "Hidden/Inner") {
      EXPECT_EQ(o["active"], true) << "its parent was switched on";
    }
  }

  struct Case {
    const char* line;
    const char* message;
  };
  for (const Case& c :
       {Case{"0.5 set Ball layer Lava", "bad.txt:2: cannot set layer of 'Ball' to \"Lava\": unknown layer"},
        Case{"0.5 set Ball tag Nobody", "bad.txt:2: cannot set tag of 'Ball' to \"Nobody\": unknown tag"}}) {
    write_file(path("bad.txt"), std::string("0 press Jump\n") + c.line + "\n");
    const Result bad = run({"--headless", "--scene", "Tiny", "--frames", "60", "--script", path("bad.txt").string()});
    EXPECT_EQ(bad.code, 2) << c.line;
    EXPECT_TRUE(has(bad.err, c.message)) << bad.err;
  }
}

TEST_F(Cli, BadDataFileExitsWith3NamingFileObjectAndField) {
  const Result r = run({"--headless", "--scene", "Broken", "--frames", "1"});
  // Code 3 marks a data file that was found but is wrong. A scene name that does not exist counts
  // as a bad argument and gives 2, as tested above.
  EXPECT_EQ(r.code, 3);
  EXPECT_TRUE(has(r.err, "Broken.json")) << r.err;
  EXPECT_TRUE(has(r.err, "'Crate'")) << r.err;
  EXPECT_TRUE(has(r.err, "Rigidbody2D.mass")) << r.err;
}

// A fault in a template that only another scene of the scene list reaches stops the start, in the
// window too (which checks while its first scene shows), before anything is written.
TEST_F(Cli, BadContentOfAnotherSceneStopsTheStart) {
  fs::copy(content(), path("content"), fs::copy_options::recursive);
  write_file(path("content/scenes/Other.json"), R"({"objects": [{"name": "Spot", "template": "Dot"}]})");
  write_file(path("content/templates/Dot.json"),
             R"({"name": "Dot", "components": [{"type": "Rigidbody2D", "noSuchField": 1}]})");
  const std::vector<std::string> start{"--scene", "Tiny", "--content", path("content").string(), "--save-dir",
                                       path("save").string(), "--dump", path("d.json").string()};
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    std::vector<std::string> args = start;
    args.insert(args.begin(), {"--frames", "2"});
    if (headless) args.insert(args.begin(), "--headless");
    const Result r = run_env(args, dummy_video, false);
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_TRUE(has(r.err, "Dot.json")) << r.err;
    EXPECT_TRUE(has(r.err, "Rigidbody2D.noSuchField")) << r.err;
    EXPECT_FALSE(fs::exists(path("d.json"))) << "the run never ended normally";
  }
}

// A start remembers content it has checked whole (a stamp in the cache folder) and skips the
// check the next time; a file changed since is checked again and refused with its place, and a
// cache folder that cannot be written leaves every start checking.
TEST_F(Cli, ContentCheckedBeforeIsCheckedAgainOnceAFileChanges) {
  fs::copy(content(), path("content"), fs::copy_options::recursive);
  write_file(path("content/scenes/Other.json"), R"({"objects": [{"name": "Spot", "template": "Dot"}]})");
  const std::string good = R"({"name": "Dot", "components": [{"type": "Rigidbody2D", "mass": 2}]})";
  write_file(path("content/templates/Dot.json"), good);
  const std::vector<std::string> args{"--headless", "--scene", "Tiny", "--frames", "2", "--content",
                                      path("content").string(), "--save-dir", path("save").string()};
  const Env cache{{"XDG_CACHE_HOME", path("cache").string()}};
  const fs::path stamps = path("cache") / "Voskari" / "checked-content";
  const auto stamp_count = [&] {
    std::error_code ec;
    size_t n = 0;
    for (fs::directory_iterator it(stamps, ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  };

  Result r = run_env(args, cache, false);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(stamp_count(), 1u) << "a check that passed is remembered";
  r = run_env(args, cache, false);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(stamp_count(), 1u);

  write_file(path("content/templates/Dot.json"),
             R"({"name": "Dot", "components": [{"type": "Rigidbody2D", "noSuchField": 1}]})");
  r = run_env(args, cache, false);
  EXPECT_EQ(r.code, 3) << r.err;
  EXPECT_TRUE(has(r.err, "Dot.json")) << r.err;
  EXPECT_TRUE(has(r.err, "Rigidbody2D.noSuchField")) << r.err;
  EXPECT_EQ(stamp_count(), 1u) << "content that failed is not remembered";

  write_file(path("content/templates/Dot.json"), good);
  r = run_env(args, cache, false);
  EXPECT_EQ(r.code, 0) << r.err;

  // The cache "folder" is a file: nothing can be remembered, the start checks and runs all the same.
  write_file(path("not-a-folder"), "x");
  write_file(path("content/templates/Dot.json"),
             R"({"name": "Dot", "components": [{"type": "Rigidbody2D", "noSuchField": 1}]})");
  const Env unwritable{{"XDG_CACHE_HOME", path("not-a-folder").string()}};
  r = run_env(args, unwritable, false);
  EXPECT_EQ(r.code, 3) << r.err;
  write_file(path("content/templates/Dot.json"), good);
  r = run_env(args, unwritable, false);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(Cli, UnreadableSaveIsReportedOnceAndTheRunGoesOn) {
  // The file lies in the folder that --save-dir names, under the name the program uses for its
  // save.
  write_file(path("save/save.db"), "this is not a database, just some bytes that are long enough to look like one");
  const Result r = run({"--headless", "--scene", "Tiny", "--frames", "3", "--dump", "-"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(json::parse(r.out)["frame"], 3);
  size_t lines = 0;
  // Searching on from p + 1 finds the next message, so this counts the program's own reports and
  // not other lines on standard error.
  for (size_t p = r.err.find("voskari: "); p != std::string::npos; p = r.err.find("voskari: ", p + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << r.err;
  EXPECT_TRUE(has(r.err, "save")) << r.err;
}

TEST_F(Cli, ActionsThatNeverCameAreReported) {
  // Two frames last about 0.03 s, so an action at 5 s is not reached. That is reported, but the
  // run still counts as a success.
  write_file(path("late.txt"), "5 press Jump\n");
  const Result r = run({"--headless", "--scene", "Tiny", "--frames", "2", "--script", path("late.txt").string()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(has(r.err, "late.txt:1: not run")) << r.err;
}

// Each fault a new user may make, with the exit code and the one line that names what and where.
TEST_F(Cli, BadInputStopsBeforeTheRunWithOneLine) {
  const std::string source_content = std::string(VOSKARI_TEST_DATA) + "/../../content";
  // The first line is valid and would print a dump at time 0. The empty standard output checked
  // below shows that the second line is refused before the first one runs.
  write_file(path("bad_dump.txt"), "0 dump -\n1 dump " + path("no/such/folder/d.json").string() + "\n");
  write_file(path("slide.txt"), "# slide\n0.5 press Slide\n");
  write_file(path("vertical.txt"), "0 axis Vertical 1\n");
  fs::create_directories(path("a_folder"));
  // The args are added to a normal headless run of 60 frames. An empty env means that the program
  // inherits the environment of the tests unchanged.
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
    Env env = {};
  };
  // The first row also brings --seconds next to the --frames 60 of every run, a clash of its own,
  // so the bad --fps has to be reported ahead of it.
  const std::vector<Case> cases = {
      {{"--fps", "1e12", "--seconds", "1"}, 2, "--fps must be at most 1000"},
      {{"--script", ""}, 2, "--script needs a file name"},
      {{"--dump", path("no/such/folder/d.json").string()},
       2,
       "--dump: cannot write '" + path("no/such/folder/d.json").string() + "': there is no folder"},
      {{"--dump", path("a_folder").string()}, 2, "it is a folder"},
      {{"--script", path("bad_dump.txt").string()}, 2, "bad_dump.txt:2: cannot write the dump to"},
      {{"--script", path("a_folder").string()}, 2, "a_folder: is a folder, not a script file"},
      {{"--script", path("slide.txt").string()},
       2,
       "slide.txt:2: no virtual button named 'Slide' (the buttons are: Jump)"},
      {{"--script", path("vertical.txt").string()},
       2,
       "vertical.txt:1: no virtual axis named 'Vertical' (the axes are: Horizontal)"},
      {{"--content", source_content}, 2, "--content takes a built content folder"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless", "--scene", "Tiny", "--frames", "60"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The row that tests --content must not get a second, valid one. This looks at the first
    // argument only, so a row has to begin with the flag it is about.
    if (c.args[0] != "--content") args.insert(args.end(), {"--content", content()});
    args.insert(args.end(), {"--save-dir", path("save").string()});
    SCOPED_TRACE(c.message);
    const Result r = run_env(args, c.env, false);
    EXPECT_EQ(r.code, c.code) << r.err;
    // rfind with a start of 0 can match only at the beginning, so this asks whether the text
    // starts with the prefix.
    EXPECT_EQ(r.err.rfind("voskari: ", 0), 0u) << r.err;
    EXPECT_TRUE(has(r.err, c.message)) << r.err;
    // When the usage text follows, a blank line separates it from the message. Only the part
    // before it is counted, and the + 1 keeps the line end of the message itself, so one line
    // gives 1.
    const size_t usage = r.err.find("\n\nUsage:");
    EXPECT_EQ(line_count(r.err.substr(0, usage == std::string::npos ? r.err.size() : usage + 1)), 1u) << r.err;
    EXPECT_TRUE(r.out.empty()) << "nothing ran: " << r.out;
  }
}

TEST_F(Cli, WindowRunsNeedADisplayOrAChosenDriver) {
  // A session folder without a Wayland socket: Wayland is tried and fails quietly, as in a login
  // without a desktop.
  fs::create_directories(path("run"));
  // The XDG rules ask for a runtime folder that only its owner can enter.
  fs::permissions(path("run"), fs::perms::owner_all);
  // Unsetting these variables keeps the display and driver of the session that runs the tests from
  // reaching the program, so the result is the same on a desktop and on a server.
  const Env no_display{
      {"DISPLAY", std::nullopt},         {"WAYLAND_DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", path("run").string()},
      {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"},      {"ALSOFT_DRIVERS", "null"}};
  const Result blind = run_env({"--scene", "Tiny", "--frames", "2"}, no_display);
  EXPECT_EQ(blind.code, 1) << blind.err;
  EXPECT_EQ(blind.err.rfind("voskari: no display to open the window on", 0), 0u) << blind.err;
  EXPECT_TRUE(has(blind.err, "--headless")) << blind.err;
  EXPECT_EQ(line_count(blind.err), 1u) << blind.err;

  // The same kind of run works once a video driver is named, even one that shows nothing.
  const Result chosen = run_env({"--scene", "Tiny", "--frames", "2", "--dump", "-"}, dummy_video);
  ASSERT_EQ(chosen.code, 0) << chosen.err;
  EXPECT_EQ(json::parse(chosen.out)["frame"], 2);

  // The folder for the picture does not exist, and the run ends with the code for bad arguments.
  const Result shot =
      run_env({"--scene", "Tiny", "--seconds", "1", "--screenshot", path("no/dir/s.png").string()}, dummy_video);
  EXPECT_EQ(shot.code, 2) << shot.err;
  EXPECT_TRUE(has(shot.err, "--screenshot: cannot write")) << shot.err;
}

TEST_F(Cli, NoSoundCardGivesOneLineAtMost) {
  // The game itself on whatever sound OpenAL finds here: the libraries' own chatter never shows,
  // and a missing sound card is our one line.
  Env sound{{"SDL_VIDEODRIVER", "dummy"},
            {"SDL_AUDIODRIVER", std::nullopt},
            {"ALSOFT_DRIVERS", std::nullopt},
            {"ALSOFT_LOGLEVEL", std::nullopt}};
  // No scene or content is given, so the program uses its own. The defaults are off for that
  // reason, and the save folder is passed by hand.
  const Result r = run_env({"--frames", "2", "--save-dir", path("save").string()}, sound, false);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(has(r.err, "ALSA lib")) << r.err;
  EXPECT_FALSE(has(r.err, "AL lib")) << r.err;
  // With a working sound device there may be no line at all, and without one there is one, so the
  // test holds on both kinds of machine.
  EXPECT_LE(line_count(r.err), 1u) << r.err;
}

TEST_F(Cli, HeadlessRunsNeverTouchThePlayersSave) {
  // The player's own save, in the default place: HOME/.local/share, as XDG_DATA_HOME is empty.
  const Env player{{"HOME", path("home").string()},
                   {"XDG_DATA_HOME", ""},
                   {"SDL_VIDEODRIVER", "dummy"},
                   {"SDL_AUDIODRIVER", "dummy"},
                   {"ALSOFT_DRIVERS", "null"}};
  fs::create_directories(path("home"));
  write_file(path("earn.txt"), "0 pref float Coins 5\n");
  const Result earn =
      run_env({"--scene", "Tiny", "--frames", "2", "--script", path("earn.txt").string(), "--content", content()},
              player, false);
  ASSERT_EQ(earn.code, 0) << earn.err;
  const fs::path save = path("home/.local/share/Voskari/Voskari/save.db");
  ASSERT_TRUE(fs::exists(save)) << "the window run keeps the player's save in the XDG data folder";
  const std::string before = read_file(save);

  write_file(path("wipe.txt"), "0 pref delete-all\n0 pref float Coins 1\n");
  const Result wipe = run_env({"--headless", "--scene", "Tiny", "--frames", "70", "--script", path("wipe.txt").string(),
                               "--content", content(), "--dump", "-"},
                              player, false);
  ASSERT_EQ(wipe.code, 0) << wipe.err;
  EXPECT_EQ(json::parse(wipe.out)["prefs"], json::parse(R"({"Coins": {"float": 1}})")) << "a fresh, empty store";
  EXPECT_EQ(read_file(save), before) << "the player's save is left as it was";

  const Result again =
      run_env({"--scene", "Tiny", "--frames", "1", "--content", content(), "--dump", "-"}, player, false);
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(json::parse(again.out)["prefs"]["Coins"]["float"], 5);
}

}  // namespace

// Course sections piled on one spot by a script once grew the broad phase until Box2D crashed:
// now the spawns stop at the scene's limit, at the line that went past it, with exit 2. Whether
// the last section that fitted still had room for the pick-ups it spawns itself depends on how
// many objects a section holds; if not, the one notice the scene gives for its own spawns comes
// first, and nothing else.
TEST_F(Cli, ASpawnFloodStopsAtTheSceneLimitWithExit2) {
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "0 spawn Meadow01 0 0\n";
  write_file(path("flood.txt"), script);
  const Result r = run({"--headless", "--scene", "Game", "--seconds", "1", "--script", path("flood.txt").string()},
                       false);
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_TRUE(has(r.err, "flood.txt:")) << r.err;
  EXPECT_TRUE(has(r.err, ": cannot spawn 'Meadow01': the scene 'Game' holds ")) << r.err;
  // The script's refused line, and at most one line for the scene's own spawns (a section's
  // crystal spawn point, say) that the limit stopped first: never a line a refusal.
  EXPECT_LE(line_count(r.err), 2u) << r.err;
}
