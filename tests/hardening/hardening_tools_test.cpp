// The short versions of the hardening tools, on the program this build made: ten hard kills of a
// scripted session (tools/kill_test.py), and, in the ASan + UBSan build, two minutes of soak
// (tools/soak.py). Each tool prints its figures; the test passes when the tool does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

fs::path tools_dir() { return fs::path(VOSKARI_TEST_DATA).parent_path().parent_path() / "tools"; }

// Runs a tool with python3; its output goes to the test's log. Returns its exit status.
int run_tool(const std::string& script, const std::string& args) {
  const std::string cmd = "python3 '" + (tools_dir() / script).string() + "' --binary '" VOSKARI_BINARY "' " + args;
  std::printf("%s\n", cmd.c_str());
  std::fflush(stdout);
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

bool have_python() { return std::system("python3 -c 'import sqlite3' >/dev/null 2>&1") == 0; }

TEST(Hardening, TenHardKillsLoseNoMoreThanASecondAndLeaveNoPurchaseHalfDone) {
  if (!have_python()) GTEST_SKIP() << "python3 with its sqlite3 module is not installed";
  EXPECT_EQ(run_tool("kill_test.py", "--kills 10 --longest 3 --seed 7"), 0);
}

TEST(Hardening, TwoMinutesOfSoakEndCleanAndFlat) {
  if (!sanitized) GTEST_SKIP() << "the soak runs in the ASan + UBSan build (tools/test.sh builds it)";
  if (!have_python()) GTEST_SKIP() << "python3 is not installed";
  EXPECT_EQ(run_tool("soak.py", "--minutes 2 --round 30 --sample 30"), 0);
}

}  // namespace
