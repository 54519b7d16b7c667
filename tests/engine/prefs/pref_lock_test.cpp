// A save file another program holds at start: waited for with a backoff, then played in memory and
// retried at later flushes, without ever overwriting progress the session did not see.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/pref_store.hpp"
#include "tests/engine/prefs/pref_test_support.hpp"

namespace eng {
namespace {

using test::count_files;
using test::RawDb;
using test::TempDir;

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

void save_score(const std::filesystem::path& file, float score) {
  PrefStore s(file);
  s.set<float>(eng::FloatKey{"Score"}, score);
}

TEST(HeldSaveFile, AShortLockIsWaitedFor) {
  TempDir dir;
  const auto file = dir / "save.db";
  save_score(file, 12.f);
  RawDb other(file);
  ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.exec("ROLLBACK");
  });
  const auto start = Clock::now();
  PrefStore s(file);
  const double waited = seconds_since(start);
  release.join();
  EXPECT_EQ(s.warning(), "");
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 12.f);
  EXPECT_GE(waited, 0.3);
  EXPECT_LT(waited, 1.6);
}

// A writer that has only begun (a reserved lock) does not stop the store from reading the save.
TEST(HeldSaveFile, APendingWriterStillLetsTheSaveBeRead) {
  TempDir dir;
  const auto file = dir / "save.db";
  save_score(file, 12.f);
  RawDb other(file);
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  PrefStore s(file);
  EXPECT_EQ(s.warning(), "");
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 12.f);
  s.set<float>(eng::FloatKey{"Score"}, 13.f);
  s.flush();  // the writer still holds the file: this flush waits its turn
  EXPECT_NE(s.warning().find("could not write the save file"), std::string::npos) << s.warning();
  ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
  s.flush();
  EXPECT_EQ(s.warning(), "");
  EXPECT_EQ(other.value("Score"), "13.0");
}

TEST(HeldSaveFile, ALockThatOutlastsTheRetriesIsReportedAndRetriedAtFlushes) {
  struct Case {
    const char* what;
    bool file_has_progress;
    const char* later;  // the warning once the file is free
    std::vector<std::string> keys_on_disk;
  };
  const Case cases[] = {
      {"a file without progress takes the session",
       false,
       "is free again; the progress of this session is saved in it.",
       {"Sta"}},
      {"a file with progress is never overwritten by a session that started without it",
       true,
       "is free again, but it holds progress this session started without; it was left as it is and this "
       "session's progress is not saved.",
       {"Score"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto file = dir / "save.db";
    if (c.file_has_progress)
      save_score(file, 12.f);
    else
      PrefStore(file).flush();  // the store's table, empty
    RawDb other(file);
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);

    const auto start = Clock::now();
    PrefStore s(file);
    const double waited = seconds_since(start);
    EXPECT_GE(waited, 1.5) << "about 1.5 s of retries";
    EXPECT_LT(waited, 3.0);
    const std::string held = "The save file " + file.string() +
                             " could not be opened because another program holds it (database is locked); the game "
                             "runs without the saved progress and saves nothing while the file is held.";
    EXPECT_EQ(s.warning().rfind(held, 0), 0u) << s.warning();
    EXPECT_TRUE(s.entries().empty());

    s.set<int>(eng::IntKey{"Sta"}, 1);
    const auto flush_start = Clock::now();
    s.flush();  // still held: stays in memory, quickly
    EXPECT_LT(seconds_since(flush_start), 0.5);
    EXPECT_EQ(s.warning().rfind(held, 0), 0u) << s.warning();
    EXPECT_EQ(s.get<int>(eng::IntKey{"Sta"}, 0), 1);

    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    s.flush();
    EXPECT_EQ(s.warning(), "The save file " + file.string() + " " + c.later +
                               (c.file_has_progress ? " Restart the game to play on with the saved progress." : ""));
    EXPECT_EQ(other.keys(), c.keys_on_disk);

    // Later flushes go on as the first one decided.
    s.set<int>(eng::IntKey{"Sta"}, 2);
    s.flush();
    if (c.file_has_progress) {
      EXPECT_EQ(other.value("Sta"), std::nullopt);
      EXPECT_EQ(other.value("Score"), "12.0");
    } else {
      EXPECT_EQ(other.value("Sta"), "2");
    }
    EXPECT_EQ(count_files(dir.path()), 1u);
  }
}

}  // namespace
}  // namespace eng
