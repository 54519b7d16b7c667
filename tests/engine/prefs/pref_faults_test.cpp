// The save under what a desktop or a phone does to files: a disk that fills up, a file that can only
// be read, a folder put where the file was, a second copy of the game on the same save, and a clock
// that jumps back. Each is said in the store's warning, and no progress is lost beyond the session
// that could not be saved.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/prefs/pref_store.hpp"
#include "tests/engine/prefs/pref_test_support.hpp"

namespace {

using eng::PrefStore;
using eng::test::read_bytes;
using eng::test::TempDir;

// A disk that can fill up: a SQLite file layer over the system's own, whose writes fail with the
// code in `fail_writes` while it is set (SQLITE_FULL is what SQLite reports for ENOSPC).
struct FaultyFile {
  sqlite3_file base;
  sqlite3_file* real;  // the system layer's file, right behind this struct
};
std::atomic<int> fail_writes{0};
sqlite3_vfs* system_vfs = nullptr;
sqlite3_vfs faulty_vfs;

sqlite3_file* real_of(sqlite3_file* f) { return reinterpret_cast<FaultyFile*>(f)->real; }
int f_close(sqlite3_file* f) { return real_of(f)->pMethods->xClose(real_of(f)); }
int f_read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
  return real_of(f)->pMethods->xRead(real_of(f), p, n, at);
}
int f_write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  if (const int code = fail_writes.load()) return code;
  return real_of(f)->pMethods->xWrite(real_of(f), p, n, at);
}
int f_truncate(sqlite3_file* f, sqlite3_int64 n) {
  if (const int code = fail_writes.load()) return code;
  return real_of(f)->pMethods->xTruncate(real_of(f), n);
}
int f_sync(sqlite3_file* f, int flags) { return real_of(f)->pMethods->xSync(real_of(f), flags); }
int f_size(sqlite3_file* f, sqlite3_int64* n) { return real_of(f)->pMethods->xFileSize(real_of(f), n); }
int f_lock(sqlite3_file* f, int l) { return real_of(f)->pMethods->xLock(real_of(f), l); }
int f_unlock(sqlite3_file* f, int l) { return real_of(f)->pMethods->xUnlock(real_of(f), l); }
int f_reserved(sqlite3_file* f, int* out) { return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out); }
int f_control(sqlite3_file* f, int op, void* arg) { return real_of(f)->pMethods->xFileControl(real_of(f), op, arg); }
int f_sector(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int f_device(sqlite3_file* f) { return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f)); }

// Version 1 of the methods: no shared memory (so no WAL) and no memory-mapped reads.
const sqlite3_io_methods faulty_methods = {1,       f_close,  f_read,     f_write,   f_truncate, f_sync,   f_size,
                                           f_lock,  f_unlock, f_reserved, f_control, f_sector,   f_device, nullptr,
                                           nullptr, nullptr,  nullptr,    nullptr,   nullptr};

int faulty_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* f = reinterpret_cast<FaultyFile*>(file);
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  f->base.pMethods = nullptr;
  const int rc = system_vfs->xOpen(system_vfs, name, f->real, flags, out_flags);
  if (rc == SQLITE_OK) f->base.pMethods = &faulty_methods;
  return rc;
}

// While alive, every connection made goes through the faulty layer.
struct FaultyDisk {
  FaultyDisk() {
    system_vfs = sqlite3_vfs_find(nullptr);
    faulty_vfs = *system_vfs;
    faulty_vfs.zName = "voskari-test-faulty";
    faulty_vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + system_vfs->szOsFile;
    faulty_vfs.xOpen = faulty_open;
    faulty_vfs.pNext = nullptr;
    EXPECT_EQ(sqlite3_vfs_register(&faulty_vfs, 1), SQLITE_OK);
  }
  ~FaultyDisk() {
    fail_writes = 0;
    sqlite3_vfs_unregister(&faulty_vfs);
    sqlite3_vfs_register(system_vfs, 1);
  }
};

float stored_score(const std::filesystem::path& file) {
  PrefStore reader(file);  // a second copy reads the file as it is, and writes nothing
  return reader.get<float>(eng::FloatKey{"Score"}, -1.f);
}

TEST(SaveFaults, AFullDiskKeepsTheLastSaveAndWritesOnceThereIsRoom) {
  FaultyDisk disk;
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Score"}, 12.f);
    s.flush();
    fail_writes = SQLITE_FULL;
    s.set<float>(eng::FloatKey{"Score"}, 13.f);
    s.set<float>(eng::FloatKey{"Crystals"}, 40.f);
    s.flush();
    EXPECT_NE(s.warning().find("could not write"), std::string::npos) << s.warning();
    EXPECT_NE(s.warning().find("full"), std::string::npos) << s.warning();
    EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 13.f);  // the session goes on with its progress
    fail_writes = 0;
    s.flush();  // room again: the next flush writes it all
    EXPECT_EQ(s.warning(), "");
  }
  PrefStore after(file);
  EXPECT_EQ(after.get<float>(eng::FloatKey{"Score"}, 0.f), 13.f);
  EXPECT_EQ(after.get<float>(eng::FloatKey{"Crystals"}, 0.f), 40.f);
}

TEST(SaveFaults, AFullDiskWhileTheDiskStaysFullLeavesTheOldSaveWhole) {
  FaultyDisk disk;
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Score"}, 12.f);
    s.flush();
    fail_writes = SQLITE_FULL;
    s.set<float>(eng::FloatKey{"Score"}, 99.f);
    s.flush();
    s.flush();
  }  // the game closes on a full disk: its last flush fails too
  fail_writes = 0;
  EXPECT_EQ(stored_score(file), 12.f);
  eng::test::RawDb raw(file);
  EXPECT_EQ(raw.exec("PRAGMA integrity_check"), SQLITE_OK);
}

TEST(SaveFaults, ANewSaveOnAFullDiskRunsInMemory) {
  FaultyDisk disk;
  TempDir dir;
  fail_writes = SQLITE_FULL;
  PrefStore s(dir / "save.db");
  EXPECT_NE(s.warning(), "");
  s.set<int>(eng::IntKey{"Sta"}, 2);
  s.flush();
  EXPECT_EQ(s.get<int>(eng::IntKey{"Sta"}, 0), 2);
}

// Root reads and writes any file, so the check drops to an ordinary user in a child process.
TEST(SaveFaults, AReadOnlyFileIsPlayedButNeverWritten) {
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Score"}, 12.f);
  }
  ::chmod(dir.path().c_str(), 0777);
  ::chmod(file.c_str(), 0444);
  const std::string before = read_bytes(file);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    int code = 0;
    {
      PrefStore s(file);
      if (s.get<float>(eng::FloatKey{"Score"}, 0.f) != 12.f) code = 11;
      if (s.warning().find("can only be read") == std::string::npos) code = 12;
      s.set<float>(eng::FloatKey{"Score"}, 13.f);
      s.flush();
      if (s.get<float>(eng::FloatKey{"Score"}, 0.f) != 13.f) code = 13;
    }
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not drop to an ordinary user, 11: score not read, 12: no "
                                       "warning, 13: the session lost its own progress";
  EXPECT_EQ(read_bytes(file), before);
}

TEST(SaveFaults, AFolderPutWhereTheFileWasIsSaidAndTheProgressWaits) {
  TempDir dir;
  const auto file = dir / "save.db";
  PrefStore s(file);
  s.set<float>(eng::FloatKey{"Crystals"}, 30.f);
  s.flush();
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  s.set<float>(eng::FloatKey{"Crystals"}, 31.f);
  s.flush();
  EXPECT_NE(s.warning(), "");
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Crystals"}, 0.f), 31.f);
  EXPECT_TRUE(std::filesystem::is_directory(file) || std::filesystem::is_regular_file(file));
  // Whatever the store did with the folder, the progress reaches a file once one can be made.
  if (std::filesystem::is_directory(file)) std::filesystem::remove(file);
  s.set<float>(eng::FloatKey{"Crystals"}, 32.f);
  s.flush();
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(PrefStore(file).get<float>(eng::FloatKey{"Crystals"}, 0.f), 32.f);
}

TEST(SaveFaults, ASecondCopyOnTheSameSavePlaysButNeverOverwritesTheFirst) {
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore first(file);
    first.set<float>(eng::FloatKey{"Crystals"}, 10.f);
    first.flush();
    {
      PrefStore second(file);
      EXPECT_NE(second.warning().find("Another copy of the game"), std::string::npos) << second.warning();
      EXPECT_EQ(second.get<float>(eng::FloatKey{"Crystals"}, 0.f), 10.f);  // it plays with the saved progress
      first.set<float>(eng::FloatKey{"Crystals"}, 15.f);                   // the first copy earns 5
      first.flush();
      second.set<float>(eng::FloatKey{"Crystals"}, 13.f);  // the second earns 3 on its own stale balance
      second.flush();
    }
    EXPECT_EQ(first.warning(), "");
    first.set<float>(eng::FloatKey{"Rubies"}, 1.f);
    first.flush();
  }
  PrefStore third(file);  // both gone: the next start has the save to itself again
  EXPECT_EQ(third.warning(), "");
  EXPECT_EQ(third.get<float>(eng::FloatKey{"Crystals"}, 0.f), 15.f);
  EXPECT_EQ(third.get<float>(eng::FloatKey{"Rubies"}, 0.f), 1.f);
}

// The same save reached through another path is the same save: a second copy through a link in
// a folder of its own must not write its stale balance over the first copy's purchase.
TEST(SaveFaults, ASecondCopyThroughAnotherPathToTheFileSavesNothing) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<fs::path(const TempDir& first, const TempDir& second)> second_path;
  };
  const Case cases[] = {
      {"a symlink to the save file",
       [](const TempDir& a, const TempDir& b) {
         fs::create_symlink(a / "save.db", b / "save.db");
         return b / "save.db";
       }},
      {"a hard link to the save file",
       [](const TempDir& a, const TempDir& b) {
         fs::create_hard_link(a / "save.db", b / "save.db");
         return b / "save.db";
       }},
      {"a symlink to the save folder",
       [](const TempDir& a, const TempDir& b) {
         fs::create_directory_symlink(a.path(), b / "Voskari");
         return b / "Voskari" / "save.db";
       }},
      {"a roundabout spelling of the path",
       [](const TempDir& a, const TempDir&) {
         fs::create_directory(a / "sub");
         return a.path() / "sub" / ".." / "save.db";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir first_dir, second_dir;
    const fs::path file = first_dir / "save.db";
    fs::path other;
    {
      PrefStore first(file);
      first.set<float>(eng::FloatKey{"Coins"}, 1000.f);
      first.flush();
      other = c.second_path(first_dir, second_dir);
      {
        PrefStore second(other);
        EXPECT_NE(second.warning().find("Another copy of the game is running with the save file " + other.string()),
                  std::string::npos)
            << second.warning();
        EXPECT_EQ(second.get<float>(eng::FloatKey{"Coins"}, 0.f), 1000.f);  // it plays with the saved progress
        first.set<float>(eng::FloatKey{"Coins"}, 100.f);                      // the first copy buys a tier
        first.set<float>(eng::FloatKey{"DamageTier1"}, 1.f);
        first.flush();
        second.set<float>(eng::FloatKey{"Coins"}, 1000.f);  // the second still has the balance from before
        second.set<float>(eng::FloatKey{"Crystals"}, 5.f);
        second.flush();
      }
      EXPECT_EQ(first.warning(), "");
      first.flush();
    }
    {
      PrefStore after(file);
      EXPECT_EQ(after.warning(), "");
      EXPECT_EQ(after.get<float>(eng::FloatKey{"Coins"}, 0.f), 100.f) << "the purchase was paid for";
      EXPECT_EQ(after.get<float>(eng::FloatKey{"DamageTier1"}, 0.f), 1.f);
      EXPECT_FALSE(after.has("Crystals"));
    }
    // Once the first copy is gone, the other path is a save of its own again.
    PrefStore again(other);
    EXPECT_EQ(again.warning(), "");
    EXPECT_EQ(again.get<float>(eng::FloatKey{"Coins"}, 0.f), 100.f);
  }
}

// The first copy keeps its lock on the file it writes to, also when that file had to be made anew.
TEST(SaveFaults, TheLockFollowsASaveWrittenAnewWhileTheGameRuns) {
  namespace fs = std::filesystem;
  TempDir dir, other_dir;
  const fs::path file = dir / "save.db";
  PrefStore first(file);
  first.set<float>(eng::FloatKey{"Coins"}, 10.f);
  first.flush();
  fs::remove(file);
  first.set<float>(eng::FloatKey{"Coins"}, 11.f);
  first.flush();  // a new file, with the whole progress
  ASSERT_TRUE(fs::exists(file));
  fs::create_hard_link(file, other_dir / "save.db");
  PrefStore second(other_dir / "save.db");
  EXPECT_NE(second.warning().find("Another copy of the game"), std::string::npos) << second.warning();
  EXPECT_EQ(second.get<float>(eng::FloatKey{"Coins"}, 0.f), 11.f);
}

// A second copy that cannot read the file leaves it as it is: moving it aside is the first copy's
// business.
TEST(SaveFaults, ASecondCopyNeverMovesTheFileAside) {
  TempDir dir;
  const auto file = dir / "save.db";
  PrefStore first(file);
  first.set<float>(eng::FloatKey{"Coins"}, 10.f);
  first.flush();
  eng::test::write_bytes(file, std::string(4096, 'x'));  // damaged behind the first copy's back
  {
    PrefStore second(file);
    EXPECT_NE(second.warning().find("Another copy of the game"), std::string::npos) << second.warning();
    EXPECT_NE(second.warning().find("could not read it"), std::string::npos) << second.warning();
    second.set<float>(eng::FloatKey{"Coins"}, 99.f);
    second.flush();
  }
  EXPECT_EQ(eng::test::count_files(dir.path()), 1u) << "nothing moved aside, nothing made";
  EXPECT_EQ(read_bytes(file), std::string(4096, 'x'));
}

TEST(SaveFaults, AClockThatJumpsBackStillSavesWithinASecond) {
  TempDir dir;
  const auto file = dir / "save.db";
  PrefStore s(file);
  s.maybe_flush(1000.0);
  s.set<float>(eng::FloatKey{"Score"}, 5.f);
  s.maybe_flush(1000.4);
  s.maybe_flush(10.0);  // the clock went back by a thousand seconds
  s.set<float>(eng::FloatKey{"Score"}, 6.f);
  s.maybe_flush(10.5);
  EXPECT_EQ(stored_score(file), -1.f);  // not yet: the second since the jump has not passed
  s.maybe_flush(11.0);
  EXPECT_EQ(stored_score(file), 6.f);
}

}  // namespace
