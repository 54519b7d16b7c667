/*
 * Starts the real program as a child process and collects what it leaves behind. A run fills in
 * the script, builds the flags and environment, spawns the program, waits for it and returns its
 * exit code. Log and dumps stay in the run's temporary folder, where they are read on request
 * until the object is destroyed. The lookup functions return pointers or references into a parsed
 * dump, so the dump must outlive them.
 */
#include "tests/support/headless_run.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testsupport {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened gives an empty string, not an error.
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

ProgramResult run_program(const std::vector<std::string>& args, const Env& env, const fs::path& out,
                          const fs::path& err) {
  std::vector<std::string> all{VOSKARI_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  // argv and envp hold bare pointers into the strings of all and env_text. Those vectors must be
  // complete before the pointers are taken, since growing them could move the strings. Both arrays
  // end with a null pointer, as the spawn call requires.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // Inherited entries that env names are left out here, and the next loop adds only those with a
    // value. With A=0 inherited, {A, "1"} gives A=1 alone, while {A, nullopt} leaves A unset.
    if (!env.count(entry.substr(0, entry.find('=')))) env_text.push_back(entry);
  }
  for (const auto& [name, value] : env)
    if (value) env_text.push_back(name + "=" + *value);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // One shared descriptor keeps a common write position; opening the same file twice would let the
  // two streams overwrite each other.
  if (err == out)
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
  else
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ProgramResult r;
  const int rc = posix_spawn(&pid, VOSKARI_BINARY, &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  // posix_spawn reports failure through its return value. There is no child to wait for, and the
  // result keeps its code of -1.
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << VOSKARI_BINARY;
    return r;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // An abort, signal 6, becomes 134. The output files are read only after the wait, when the child
  // has finished writing.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = read_file(out);
  r.err = err == out ? r.out : read_file(err);
  return r;
}

TempDir::TempDir(const std::string& label)
    : dir_(fs::temp_directory_path() / ("voskari-" + label + "-" + std::to_string(::getpid()))) {
  // A folder left by an earlier process with the same label and PID would bring in old saves and
  // dumps.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
}

TempDir::~TempDir() {
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

HeadlessRun::HeadlessRun(const std::string& label) : TempDir(label) { fs::create_directories(dir() / "save"); }

int HeadlessRun::run(std::string script) {
  // The search starts over after each replacement, so the folder's own path must not contain the
  // placeholder.
  for (size_t at; (at = script.find("{DIR}")) != std::string::npos;) script.replace(at, 5, dir().string());
  write_file(path("run.script"), script);
  std::ostringstream secs;
  secs << seconds;
  std::vector<std::string> a{"--headless", "--scene", scene, "--seconds", secs.str(), "--script", path("run.script")};
  if (save) a.insert(a.end(), {"--save-dir", path("save")});
  if (end_dump) a.insert(a.end(), {"--dump", path("end.json")});
  a.insert(a.end(), args.begin(), args.end());
  Env e{{"SDL_AUDIODRIVER", "dummy"}, {"ALSOFT_DRIVERS", "null"}};
  // The test's settings come last and can replace or unset the silent sound drivers.
  for (const auto& [name, value] : env) e[name] = value;
  const int code = run_program(a, e, path("log.txt"), path("log.txt")).code;
  keep_run(code);
  return code;
}

// With VOSKARI_KEEP_RUNS=DIR, every run's exit code and dumps are copied to
// DIR/<test>/<run>/, so that two builds can be compared dump for dump (tools/same_dumps.sh).
void HeadlessRun::keep_run(int code) {
  const char* keep = std::getenv("VOSKARI_KEEP_RUNS");
  if (!keep || !*keep) return;
  // Outside a running test this is null.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no-test";
  const fs::path to = fs::path(keep) / name / std::to_string(++runs_);
  fs::remove_all(to);
  fs::create_directories(to);
  write_file(to / "exit_code", std::to_string(code) + "\n");
  // Only the .json files directly in the run's folder are taken; the script, the log and the save
  // folder are not.
  for (const auto& f : fs::directory_iterator(dir()))
    if (f.path().extension() == ".json")
      fs::copy_file(f.path(), to / f.path().filename(), fs::copy_options::overwrite_existing);
}

std::string HeadlessRun::log() const { return read_file(path("log.txt")); }

json HeadlessRun::dump(const std::string& name) const {
  std::ifstream in(path(name));
  if (!in) throw std::runtime_error("no dump " + name);
  return json::parse(in);
}

const json* find_object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

const json& object(const json& dump, const std::string& path) {
  if (const json* o = find_object(dump, path)) return *o;
  throw std::runtime_error("the dump has no object '" + path + "'");
}

bool has_object(const json& dump, const std::string& path) { return find_object(dump, path) != nullptr; }

bool active(const json& dump, const std::string& path) { return object(dump, path)["active"].get<bool>(); }

// Several objects may share a path, so the search goes on past one that lacks the component, where
// find_object would stop at the first.
const json* find_component(const json& dump, const std::string& path, const std::string& type) {
  for (const json& o : dump["objects"])
    if (o["path"] == path && o["components"].contains(type)) return &o["components"][type];
  return nullptr;
}

}  // namespace testsupport
