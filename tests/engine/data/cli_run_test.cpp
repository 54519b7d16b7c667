// The program itself, run as tools and scenario tests run it: flags, scripts, dumps, exit codes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Result {
  int code = -1;
  std::string out, err;
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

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

  // Runs the program with its own save folder and the test content unless the test says otherwise.
  Result run(std::vector<std::string> args, bool defaults = true) {
    if (defaults) {
      args.insert(args.end(), {"--save-dir", (dir_ / "save").string()});
      args.insert(args.end(), {"--content", content()});
    }
    std::vector<std::string> all{VOSKARI_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Result r;
    const int rc = posix_spawn(&pid, VOSKARI_BINARY, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
      ADD_FAILURE() << "cannot start " << VOSKARI_BINARY;
      return r;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = read_file(out);
    r.err = read_file(err);
    return r;
  }

  fs::path dir_;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Cli, FramesGiveThatFrameInTheDump) {
  const Result r = run({"--headless", "--scene", "Tiny", "--frames", "7", "--dump", path("d.json").string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const json d = json::parse(read_file(path("d.json")));
  EXPECT_EQ(d["frame"], 7);
  EXPECT_EQ(d["scene"], "Tiny");
  EXPECT_NEAR(d["time"].get<double>(), 7.0 / 60, 1e-6);
  EXPECT_EQ(d["objects"].size(), 6u);  // Hidden/Inner included

  const Result s = run({"--headless", "--scene", "Tiny", "--seconds", "0.5", "--fps", "30", "--dump", "-"});
  ASSERT_EQ(s.code, 0) << s.err;
  EXPECT_EQ(json::parse(s.out)["frame"], 15);
}

TEST_F(Cli, SameSeedAndScriptGiveTheSameBytes) {
  write_file(path("s.txt"),
             "# push the crate, change the save, change scene, push again\n"
             "0.1 set Crate Rigidbody2D velocity [60, 120]\n"
             "0.2 pref int Coins 3\n"
             "0.25 dump " + path("mid.json").string() + "\n"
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
  EXPECT_EQ(mid["prefs"]["Coins"]["int"], 3);
  EXPECT_EQ(mid["scene"], "Tiny");
  EXPECT_EQ(end["scene"], "Other");
  EXPECT_EQ(end["prefs"]["Coins"]["int"], 3);
  EXPECT_GT(end["objects"][1]["position"][0].get<double>(), 5);  // the slider was pushed right
}

TEST_F(Cli, BadFlagsExitWith2AndTheUsage) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--headless", "--bogus"}, {"--headless", "--frames", "x"}, {"--headless", "--seconds", "1", "--frames", "1"}}) {
    const Result r = run(args);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_TRUE(has(r.err, "Usage:")) << r.err;
  }
  const Result r = run({"--headless", "--bogus"});
  EXPECT_TRUE(has(r.err, "unknown flag '--bogus'")) << r.err;
  const Result scene = run({"--headless", "--scene", "Nowhere"});
  EXPECT_EQ(scene.code, 2);
  EXPECT_TRUE(has(scene.err, "no scene named 'Nowhere'")) << scene.err;
  const Result content = run({"--headless", "--content", path("none").string()}, false);
  EXPECT_EQ(content.code, 2);
  EXPECT_TRUE(has(content.err, "no content folder")) << content.err;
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

  write_file(path("names.txt"), "0 press Jump\n0.5 call Nobody Rigidbody2D Stop\n");
  const Result names = run({"--headless", "--scene", "Tiny", "--script", path("names.txt").string()});
  EXPECT_EQ(names.code, 2);
  EXPECT_TRUE(has(names.err, "names.txt:2: no object named 'Nobody'")) << names.err;

  const Result missing = run({"--headless", "--scene", "Tiny", "--script", path("absent.txt").string()});
  EXPECT_EQ(missing.code, 2);
  EXPECT_TRUE(has(missing.err, "absent.txt")) << missing.err;
}

TEST_F(Cli, BadDataFileExitsWith3NamingFileObjectAndField) {
  const Result r = run({"--headless", "--scene", "Broken", "--frames", "1"});
  EXPECT_EQ(r.code, 3);
  EXPECT_TRUE(has(r.err, "Broken.json")) << r.err;
  EXPECT_TRUE(has(r.err, "'Crate'")) << r.err;
  EXPECT_TRUE(has(r.err, "Rigidbody2D.mass")) << r.err;
}

TEST_F(Cli, UnreadableSaveIsReportedOnceAndTheRunGoesOn) {
  write_file(path("save/save.db"), "this is not a database, just some bytes that are long enough to look like one");
  const Result r = run({"--headless", "--scene", "Tiny", "--frames", "3", "--dump", "-"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(json::parse(r.out)["frame"], 3);
  size_t lines = 0;
  for (size_t p = r.err.find("voskari: "); p != std::string::npos; p = r.err.find("voskari: ", p + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << r.err;
  EXPECT_TRUE(has(r.err, "save")) << r.err;
}

TEST_F(Cli, ActionsThatNeverCameAreReported) {
  write_file(path("late.txt"), "5 press Jump\n");
  const Result r = run({"--headless", "--scene", "Tiny", "--frames", "2", "--script", path("late.txt").string()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(has(r.err, "late.txt:1: not run")) << r.err;
}

}  // namespace
