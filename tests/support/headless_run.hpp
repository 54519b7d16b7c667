#pragma once
// The program run as tools, players and scenario tests run it: its own temporary folder for the
// script, the save and the dumps, a command line, an environment; then the exit code, the log and
// the state dumps to check.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Changes to the environment of a run: a value, or nullopt to unset the variable.
using Env = std::map<std::string, std::optional<std::string>>;

struct ProgramResult {
  int code = -1;  // the exit code; 128 + the signal's number if one ended it; -1 if it did not start
  std::string out, err;
};

// Runs the program (the build's voskari) with `args`, in the test's environment changed by `env`,
// and waits for it. Its standard output goes to `out` and its error to `err` (one file when they
// are the same), both read back into the result.
ProgramResult run_program(const std::vector<std::string>& args, const Env& env, const std::filesystem::path& out,
                          const std::filesystem::path& err);

// A fresh folder in the system's temporary folder, named `voskari-LABEL-PID`; removed at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& label);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// One `voskari --headless` run in its own folder:
//
//   HeadlessRun r("death");
//   r.seconds = 8;
//   ASSERT_EQ(r.run("1 call Character PlatformerCharacter2D Jump\n"), 0) << r.log();
//   const json d = r.dump();
//
// The settings below are read by each run(); a test may run several times in one folder (the
// save carries over).
class HeadlessRun : public TempDir {
 public:
  explicit HeadlessRun(const std::string& label);

  std::string scene = "Game";     // --scene
  double seconds = 10;            // --seconds
  Env env;                        // over the test's environment, the sound device off in both
  bool save = true;               // --save-dir DIR/save; false: a fresh store in memory
  bool end_dump = true;           // --dump DIR/end.json
  std::vector<std::string> args;  // more flags, after those

  // Writes the script (`{DIR}` in it stands for the run's folder) as DIR/run.script, runs the
  // program with it and returns the exit code.
  int run(std::string script);
  int run(std::string script, double for_seconds) {
    seconds = for_seconds;
    return run(std::move(script));
  }
  // Standard output and error of the last run, as one text.
  std::string log() const;
  // A state dump of the run's folder, by file name; throws if there is none.
  nlohmann::json dump(const std::string& name = "end.json") const;
  std::filesystem::path save_file() const { return dir() / "save" / "save.db"; }

 private:
  void keep_run(int code);
  int runs_ = 0;
};

// Reading a state dump: the object at a path (null, or an error, when there is none), whether it
// is active in the hierarchy, and one of its components' fields.
const nlohmann::json* find_object(const nlohmann::json& dump, const std::string& path);
const nlohmann::json& object(const nlohmann::json& dump, const std::string& path);
bool has_object(const nlohmann::json& dump, const std::string& path);
bool active(const nlohmann::json& dump, const std::string& path);
const nlohmann::json* find_component(const nlohmann::json& dump, const std::string& path, const std::string& type);

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, const std::string& text);

}  // namespace testsupport
