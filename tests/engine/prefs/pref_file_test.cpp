/*
 * Checks the two steps that get a save file out of the way: choosing a name nobody uses yet, and
 * renaming the database together with the SQLite files beside it. Each test works on real files in
 * its own temporary folder, and the fixed time makes the expected names exact.
 */
#include "engine/prefs/pref_file.hpp"

#include <gtest/gtest.h>

#include "tests/engine/prefs/pref_test_support.hpp"

namespace eng {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

std::tm winter_evening() {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026, giving the stamp
  // 20261222-193005.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 22;
  t.tm_hour = 19;
  t.tm_min = 30;
  t.tm_sec = 5;
  return t;
}

TEST(UnreadableName, NeverReusesATakenName) {
  TempDir dir;
  const auto file = dir / "save.db";
  const char* expected[] = {"save.db.unreadable-20261222-193005", "save.db.unreadable-20261222-193005-1",
                            "save.db.unreadable-20261222-193005-2"};
  for (const char* name : expected) {
    const auto got = unreadable_name(file, winter_evening());
    EXPECT_EQ(got, dir / name);
    // Occupying the name pushes the next round, with the same time, on to the next suffix.
    write_bytes(got, "taken");
  }
}

TEST(MoveSaveAside, MovesTheFileAndItsSideFiles) {
  TempDir dir;
  const auto file = dir / "save.db";
  const auto target = dir / "save.db.old";
  write_bytes(file, "main");
  write_bytes(dir / "save.db-journal", "journal");
  write_bytes(dir / "save.db-wal", "wal");
  std::string error;
  ASSERT_TRUE(move_save_aside(file, target, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(read_bytes(target), "main");
  EXPECT_EQ(read_bytes(dir / "save.db.old-journal"), "journal");
  EXPECT_EQ(read_bytes(dir / "save.db.old-wal"), "wal");
  EXPECT_FALSE(std::filesystem::exists(dir / "save.db.old-shm"));
}

TEST(MoveSaveAside, ReportsAFailedRename) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(move_save_aside(dir / "missing.db", dir / "elsewhere.db", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace eng
