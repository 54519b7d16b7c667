#include "engine/prefs/pref_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <regex>

#include "tests/engine/prefs/pref_test_support.hpp"

namespace eng {
namespace {

using test::count_files;
using test::make_db;
using test::RawDb;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

constexpr int int_def = 7;
constexpr float float_def = 7.5f;

TEST(PrefStore, KindsAndDefaults) {
  struct Case {
    const char* what;
    std::function<void(PrefStore&)> write;
    bool has;
    int want_int;
    float want_float;
  };
  const Case cases[] = {
      {"absent key", [](PrefStore&) {}, false, int_def, float_def},
      {"int", [](PrefStore& s) { s.set<int>(eng::IntKey{"Coins"}, 3); }, true, 3, float_def},
      {"float", [](PrefStore& s) { s.set<float>(eng::FloatKey{"Coins"}, 2.5f); }, true, int_def, 2.5f},
      {"float replaces int",
       [](PrefStore& s) {
         s.set<int>(eng::IntKey{"Coins"}, 3);
         s.set<float>(eng::FloatKey{"Coins"}, 2.5f);
       },
       true, int_def, 2.5f},
      {"int replaces float",
       [](PrefStore& s) {
         s.set<float>(eng::FloatKey{"Coins"}, 2.5f);
         s.set<int>(eng::IntKey{"Coins"}, 4);
       },
       true, 4, float_def},
      {"keys are case-sensitive",
       [](PrefStore& s) {
         s.set<int>(eng::IntKey{"coins"}, 3);
         s.set<int>(eng::IntKey{"COINS"}, 3);
       },
       false, int_def, float_def},
      {"delete all",
       [](PrefStore& s) {
         s.set<int>(eng::IntKey{"Coins"}, 3);
         s.set<float>(eng::FloatKey{"Score"}, 1.f);
         s.delete_all();
       },
       false, int_def, float_def},
      {"stored zero is not the default", [](PrefStore& s) { s.set<int>(eng::IntKey{"Coins"}, 0); }, true, 0, float_def},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrefStore s;
    c.write(s);
    EXPECT_EQ(s.has("Coins"), c.has);
    EXPECT_EQ(s.get<int>(eng::IntKey{"Coins"}, int_def), c.want_int);
    EXPECT_EQ(s.get<float>(eng::FloatKey{"Coins"}, float_def), c.want_float);
  }
}

TEST(PrefStore, EntriesAreSortedWithTheirKinds) {
  PrefStore s;
  s.set<int>(eng::IntKey{"b"}, 1);
  s.set<float>(eng::FloatKey{"a"}, 2.f);
  s.set<int>(eng::IntKey{"B"}, 3);
  std::vector<std::pair<std::string, size_t>> got;
  for (const auto& [key, value] : s.entries()) got.emplace_back(key, value.index());
  const std::vector<std::pair<std::string, size_t>> want = {{"B", 0}, {"a", 1}, {"b", 0}};
  EXPECT_EQ(got, want);
}

TEST(PrefStore, MemoryStoreNeverTouchesDisk) {
  TempDir dir;
  const auto old_cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());  // anything written relative to "here" would show up
  {
    PrefStore s;
    s.set<int>(eng::IntKey{"Coins"}, 1);
    s.maybe_flush(0.0);
    s.maybe_flush(10.0);
    s.flush();
    EXPECT_EQ(s.get<int>(eng::IntKey{"Coins"}, 0), 1);
    EXPECT_TRUE(s.file().empty());
    EXPECT_EQ(s.warning(), "");
  }
  std::filesystem::current_path(old_cwd);
  EXPECT_EQ(count_files(dir.path()), 0u);
}

// Every value, of both kinds, reads back bit for bit after a flush and a reopen.
TEST(PrefStore, FlushThenReopenReadsBackExactly) {
  const float floats[] = {0.f,
                          -0.f,
                          1.f,
                          0.1f,
                          -1234.5678f,
                          16777217.f,  // rounds to a float; whatever float it is must come back
                          3.4028235e38f,
                          -3.4028235e38f,
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::nextafter(1.f, 2.f)};
  const int ints[] = {0, 1, -1, 123456789, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  // Keys that would break SQL built from strings, and keys that differ only in case.
  const std::string odd_keys[] = {"",     "it's \"quoted\"; DROP TABLE prefs; --", "Ünïcødé ключ", "hp13",
                                  "HP13", std::string("nul\0inside", 10)};

  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    ASSERT_EQ(s.warning(), "");
    for (size_t i = 0; i < std::size(floats); ++i) s.set<float>(eng::FloatKey{"f" + std::to_string(i)}, floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) s.set<int>(eng::IntKey{"i" + std::to_string(i)}, ints[i]);
    for (size_t i = 0; i < std::size(odd_keys); ++i) s.set<int>(eng::IntKey{odd_keys[i]}, static_cast<int>(i) + 100);
    s.set<float>(eng::FloatKey{"nan"}, std::numeric_limits<float>::quiet_NaN());
    s.flush();
  }
  PrefStore s(file);
  EXPECT_EQ(s.warning(), "");
  for (size_t i = 0; i < std::size(floats); ++i) {
    SCOPED_TRACE(floats[i]);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.get<float>(eng::FloatKey{"f" + std::to_string(i)}, float_def)),
              std::bit_cast<std::uint32_t>(floats[i]));
  }
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s.get<int>(eng::IntKey{"i" + std::to_string(i)}, int_def), ints[i]);
  for (size_t i = 0; i < std::size(odd_keys); ++i)
    EXPECT_EQ(s.get<int>(eng::IntKey{odd_keys[i]}, int_def), static_cast<int>(i) + 100);
  EXPECT_TRUE(std::isnan(s.get<float>(eng::FloatKey{"nan"}, float_def)));
  EXPECT_EQ(s.entries().size(), std::size(floats) + std::size(ints) + std::size(odd_keys) + 1);
}

TEST(PrefStore, FlushPersistsKindChangesAndDeleteAll) {
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<int>(eng::IntKey{"Upgrades"}, 3);
    s.set<float>(eng::FloatKey{"Coins"}, 10.f);
    s.set<float>(eng::FloatKey{"hp1"}, 1.f);
    s.flush();
    s.delete_all();
    s.set<float>(eng::FloatKey{"Upgrades"}, 0.5f);  // back, with the other kind
    s.set<int>(eng::IntKey{"Sta"}, 2);
    s.flush();
  }
  PrefStore s(file);
  std::vector<std::string> keys;
  for (const auto& [key, value] : s.entries()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Sta", "Upgrades"}));
  EXPECT_EQ(s.get<int>(eng::IntKey{"Upgrades"}, int_def), int_def);
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Upgrades"}, float_def), 0.5f);
  EXPECT_EQ(s.get<int>(eng::IntKey{"Sta"}, int_def), 2);

  // And an emptied store stays empty.
  s.delete_all();
  s.flush();
  PrefStore again(file);
  EXPECT_TRUE(again.entries().empty());
}

TEST(PrefStore, DestructorFlushes) {
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Crystals"}, 41.f);
  }
  EXPECT_EQ(PrefStore(file).get<float>(eng::FloatKey{"Crystals"}, 0.f), 41.f);
}

TEST(PrefStore, CreatesTheMissingFolder) {
  TempDir dir;
  const auto file = dir.path() / "a" / "b" / "save.db";
  {
    PrefStore s(file);
    EXPECT_EQ(s.warning(), "");
    EXPECT_EQ(s.file(), file);
    s.set<int>(eng::IntKey{"Sta"}, 1);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(PrefStore(file).get<int>(eng::IntKey{"Sta"}, 0), 1);
}

// Headless runs flush once a second on both clocks: a run far faster than real time flushes about
// once a real second, one slower than real time once a game second.
TEST(PrefStore, MaybeFlushOnTwoClocksWaitsASecondOnEach) {
  TempDir dir;
  const auto file = dir / "save.db";
  PrefStore s(file);
  RawDb disk(file);
  s.maybe_flush(0.0, 50.0);  // starts both clocks
  struct Step {
    double game, wall;
    float value;
    const char* on_disk;  // after the call
  };
  const Step steps[] = {
      {30.0, 50.2, 1.f, nullptr},   // thirty game seconds in a fifth of a real one: not yet
      {600.0, 50.9, 2.f, nullptr},  // ten game minutes, still under a real second
      {601.0, 51.0, 3.f, "3.0"},    // a second on both
      {601.5, 53.0, 4.f, nullptr},  // slower than real time: the game second decides
      {602.0, 53.5, 5.f, "5.0"},
  };
  for (const Step& st : steps) {
    s.set<float>(eng::FloatKey{"Crystals"}, st.value);
    s.maybe_flush(st.game, st.wall);
    if (st.on_disk)
      EXPECT_EQ(disk.value("Crystals"), st.on_disk) << "at game " << st.game << " s, wall " << st.wall << " s";
    else
      EXPECT_NE(disk.value("Crystals"), std::to_string(static_cast<int>(st.value)) + ".0") << "at game " << st.game << " s";
  }
}

TEST(PrefStore, MaybeFlushWaitsASecond) {
  TempDir dir;
  const auto file = dir / "save.db";
  PrefStore s(file);
  RawDb disk(file);

  s.maybe_flush(100.0);  // starts the clock
  s.set<float>(eng::FloatKey{"Crystals"}, 1.f);
  s.maybe_flush(100.5);
  s.maybe_flush(100.99);
  EXPECT_EQ(disk.value("Crystals"), std::nullopt);
  s.maybe_flush(101.0);
  EXPECT_EQ(disk.value("Crystals"), "1.0");

  s.set<float>(eng::FloatKey{"Crystals"}, 2.f);
  s.maybe_flush(101.9);
  EXPECT_EQ(disk.value("Crystals"), "1.0");
  s.maybe_flush(102.5);
  EXPECT_EQ(disk.value("Crystals"), "2.0");

  // Nothing changed: no write at all, however much time passes.
  const long long version = disk.data_version();
  s.set<float>(eng::FloatKey{"Crystals"}, 2.f);  // the run counter rewriting the same value every frame
  s.maybe_flush(200.0);
  s.flush();
  EXPECT_EQ(disk.data_version(), version);

  // A clock that restarts (a smaller value) restarts the wait instead of stopping the flushes.
  s.maybe_flush(5.0);
  s.set<float>(eng::FloatKey{"Crystals"}, 3.f);
  s.maybe_flush(5.5);
  EXPECT_EQ(disk.value("Crystals"), "2.0");
  s.maybe_flush(6.0);
  EXPECT_EQ(disk.value("Crystals"), "3.0");
}

TEST(PrefStore, FailedFlushKeepsFileAndRetries) {
  struct Case {
    const char* what;
    const char* hold;  // run on a second connection, kept open during the first flush
  };
  const Case cases[] = {
      {"another writer holds the file", "BEGIN IMMEDIATE"},              // the flush cannot begin
      {"a reader holds the file", "BEGIN; SELECT count(*) FROM prefs"},  // the flush cannot commit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto file = dir / "save.db";
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Coins"}, 1.f);
    s.flush();

    RawDb other(file);
    ASSERT_EQ(other.exec(c.hold), SQLITE_OK);
    s.set<float>(eng::FloatKey{"Coins"}, 2.f);
    s.set<int>(eng::IntKey{"Sta"}, 1);
    s.flush();
    EXPECT_NE(s.warning().find("could not write the save file " + file.string()), std::string::npos) << s.warning();
    EXPECT_EQ(s.get<float>(eng::FloatKey{"Coins"}, 0.f), 2.f);
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    EXPECT_EQ(other.value("Coins"), "1.0");  // the file still holds the previous table
    EXPECT_EQ(other.value("Sta"), std::nullopt);

    s.flush();
    EXPECT_EQ(s.warning(), "");
    EXPECT_EQ(other.value("Coins"), "2.0");
    EXPECT_EQ(other.value("Sta"), "1");
  }
}

// A file locked by another program (a second copy of the game) is not broken: it stays where it is.
TEST(PrefStore, LockedFileIsNotMovedAside) {
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Score"}, 12.f);
  }
  {
    RawDb other(file);
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    PrefStore s(file);
    EXPECT_NE(s.warning().find("could not be opened"), std::string::npos) << s.warning();
    EXPECT_TRUE(s.entries().empty());
    s.set<float>(eng::FloatKey{"Score"}, 1.f);  // runs in memory, and must not overwrite the file later
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
  }
  EXPECT_EQ(count_files(dir.path()), 1u);
  PrefStore s(file);
  EXPECT_EQ(s.warning(), "");
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 12.f);
}

TEST(PrefStore, UnopenablePathRunsInMemory) {
  TempDir dir;
  const auto file = dir / "save.db";
  std::filesystem::create_directory(file);  // a folder where the file should be
  {
    PrefStore s(file);
    EXPECT_NE(s.warning().find(file.string()), std::string::npos) << s.warning();
    EXPECT_NE(s.warning().find("could not be opened"), std::string::npos) << s.warning();
    s.set<int>(eng::IntKey{"Sta"}, 1);
    s.flush();
    s.maybe_flush(0.0);
    s.maybe_flush(2.0);
    EXPECT_EQ(s.get<int>(eng::IntKey{"Sta"}, 0), 1);
  }
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_EQ(count_files(file), 0u);
  EXPECT_EQ(count_files(dir.path()), 1u);
}

TEST(PrefStore, ReadOnlyFileKeepsItsContents) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Score"}, 12.f);
  }
  const std::string before = read_bytes(file);
  ::chmod(file.c_str(), 0444);
  {
    PrefStore s(file);
    EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 12.f);
    EXPECT_NE(s.warning().find("can only be read"), std::string::npos) << s.warning();
    s.set<float>(eng::FloatKey{"Score"}, 13.f);
  }
  EXPECT_EQ(read_bytes(file), before);
}

// Values edited by hand in a sqlite3 shell are taken when they fit the key's kind.
TEST(PrefStore, HandEditedNumbersAreRead) {
  TempDir dir;
  const auto file = dir / "save.db";
  PrefStore(file).flush();  // our schema, empty
  {
    RawDb raw(file);
    ASSERT_EQ(raw.exec("INSERT INTO prefs VALUES('Coins', 1, 5000), ('Sta', 0, 3.0), ('Score', 1, 0.1), "
                       "('Rubies', 1, NULL)"),
              SQLITE_OK);
  }
  PrefStore s(file);
  EXPECT_EQ(s.warning(), "");
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Coins"}, 0.f), 5000.f);
  EXPECT_EQ(s.get<int>(eng::IntKey{"Sta"}, 0), 3);
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 0.1f);
  EXPECT_TRUE(std::isnan(s.get<float>(eng::FloatKey{"Rubies"}, 0.f)));
}

std::string random_bytes(size_t n) {
  std::mt19937 rng(1234);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

// A save large enough to span many pages, cut in half.
void make_truncated(const std::filesystem::path& file) {
  {
    PrefStore s(file);
    for (int i = 0; i < 3000; ++i) s.set<float>(eng::FloatKey{"key number " + std::to_string(i)}, static_cast<float>(i));
  }
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

TEST(PrefStore, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // part of the message
  };
  const Case cases[] = {
      {"random bytes", [](const auto& f) { write_bytes(f, random_bytes(4096)); }, "file is not a database"},
      {"text file", [](const auto& f) { write_bytes(f, "Crystals=100\nRubies=5\n"); }, "file is not a database"},
      {"truncated database", make_truncated, ""},
      {"wrong columns", [](const auto& f) { make_db(f, "CREATE TABLE prefs(name TEXT, amount REAL);"); },
       "prefs table has the columns name TEXT, amount REAL instead of"},
      {"value column with a type",
       [](const auto& f) { make_db(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value TEXT);"); },
       "prefs table has the columns"},
      {"another program's database", [](const auto& f) { make_db(f, "CREATE TABLE scores(x);"); },
       "without a prefs table"},
  };
  const std::regex moved_name(R"(save\.db\.unreadable-\d{8}-\d{6}(-\d+)?)");

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto file = dir / "save.db";
    c.make(file);
    const std::string original = read_bytes(file);
    {
      PrefStore s(file);
      const std::string& w = s.warning();
      EXPECT_TRUE(s.entries().empty());
      EXPECT_EQ(w.rfind("The save file " + file.string() + " could not be read (", 0), 0u) << w;
      EXPECT_NE(w.find(c.reason), std::string::npos) << w;
      const auto at = w.find("moved to ");
      const auto end = w.find(" and the game starts with an empty save.");
      ASSERT_NE(at, std::string::npos) << w;
      ASSERT_NE(end, std::string::npos) << w;
      const std::filesystem::path moved = w.substr(at + 9, end - at - 9);
      EXPECT_EQ(moved.parent_path(), dir.path());
      EXPECT_TRUE(std::regex_match(moved.filename().string(), moved_name)) << moved;
      EXPECT_EQ(read_bytes(moved), original);  // nothing lost

      s.set<float>(eng::FloatKey{"Crystals"}, 5.f);  // usable, and saves to a new file
    }
    EXPECT_EQ(count_files(dir.path()), 2u);
    PrefStore reopened(file);
    EXPECT_EQ(reopened.warning(), "");
    EXPECT_EQ(reopened.get<float>(eng::FloatKey{"Crystals"}, 0.f), 5.f);
  }
}

// A crash in the middle of a write leaves the database half-written with a journal beside it: the
// next open rolls the journal back and finds the previous save, whole.
TEST(PrefStore, CrashDuringAWriteLeavesThePreviousSave) {
  TempDir dir;
  const auto file = dir / "save.db";
  constexpr int keys = 2000;
  {
    PrefStore s(file);
    for (int i = 0; i < keys; ++i) s.set<int>(eng::IntKey{"key number " + std::to_string(i)}, i);
  }
  const std::string before = read_bytes(file);
  const auto crashed = dir / "crashed.db";
  {
    RawDb writer(file);
    // A one-page cache makes the writer spill changed pages into the file before it commits.
    ASSERT_EQ(writer.exec("PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = -1;"), SQLITE_OK);
    // What the disk holds if the machine stops now.
    write_bytes(crashed, read_bytes(file));
    write_bytes(dir / "crashed.db-journal", read_bytes(dir / "save.db-journal"));
    ASSERT_EQ(writer.exec("ROLLBACK"), SQLITE_OK);
  }
  ASSERT_NE(read_bytes(crashed), before) << "the write did not reach the file; the test proves nothing";

  PrefStore s(crashed);
  EXPECT_EQ(s.warning(), "");
  ASSERT_EQ(s.entries().size(), static_cast<size_t>(keys));
  for (int i = 0; i < keys; i += 97) EXPECT_EQ(s.get<int>(eng::IntKey{"key number " + std::to_string(i)}, -2), i);
  EXPECT_FALSE(std::filesystem::exists(dir / "crashed.db-journal"));
}

// Stands in for a crash at the worst moment of a commit: when SQLite is about to delete the journal,
// the pages are in the file but the transaction is not yet final. The shim copies the file and its
// journal right then, at every commit, so the copy is what a disk holds after a power cut at the
// last one. (This is how the rollback journal commits; a WAL file commits without a delete.)
class CrashAtCommit {
 public:
  CrashAtCommit(std::filesystem::path file, std::filesystem::path copy)
      : file_(std::move(file)), copy_(std::move(copy)) {
    real_ = sqlite3_vfs_find(nullptr);
    shim_ = *real_;
    shim_.zName = "crash-at-commit";
    shim_.xDelete = &on_delete;
    active_ = this;
    sqlite3_vfs_register(&shim_, 1);
  }
  ~CrashAtCommit() {
    sqlite3_vfs_unregister(&shim_);
    active_ = nullptr;
  }
  int commits_seen() const { return commits_; }

 private:
  static int on_delete(sqlite3_vfs*, const char* name, int sync_dir) {
    CrashAtCommit& self = *active_;
    if (std::string_view(name).ends_with("-journal")) {
      ++self.commits_;
      write_bytes(self.copy_, read_bytes(self.file_));
      auto journal_copy = self.copy_;
      journal_copy += "-journal";
      write_bytes(journal_copy, read_bytes(name));
    }
    return self.real_->xDelete(self.real_, name, sync_dir);
  }
  static inline CrashAtCommit* active_ = nullptr;
  std::filesystem::path file_, copy_;
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs shim_{};
  int commits_ = 0;
};

// A flush is one transaction: a crash during it leaves the whole previous table, not a mix.
TEST(PrefStore, CrashDuringAFlushLeavesThePreviousSave) {
  TempDir dir;
  const auto file = dir / "save.db";
  const auto crashed = dir / "crashed.db";
  constexpr int keys = 500;
  {
    PrefStore s(file);
    for (int i = 0; i < keys; ++i) s.set<int>(eng::IntKey{"key number " + std::to_string(i)}, i);
  }
  {
    CrashAtCommit crash(file, crashed);
    PrefStore s(file);
    for (int i = 0; i < keys; ++i) s.set<int>(eng::IntKey{"key number " + std::to_string(i)}, -i - 1);
    s.delete_all();
    s.set<int>(eng::IntKey{"key number 0"}, 1000);
    s.flush();
    EXPECT_EQ(crash.commits_seen(), 1);
  }
  EXPECT_EQ(PrefStore(file).get<int>(eng::IntKey{"key number 0"}, 0), 1000);

  PrefStore s(crashed);
  EXPECT_EQ(s.warning(), "");
  ASSERT_EQ(s.entries().size(), static_cast<size_t>(keys));
  for (int i = 0; i < keys; ++i) EXPECT_EQ(s.get<int>(eng::IntKey{"key number " + std::to_string(i)}, -2), i);
}

// A journal beside an unreadable file goes with it: left behind, SQLite could roll it into the new save.
TEST(PrefStore, SideFilesMoveWithTheUnreadableFile) {
  TempDir dir;
  const auto file = dir / "save.db";
  const auto journal = dir / "save.db-journal";
  write_bytes(file, random_bytes(4096));
  write_bytes(journal, std::string(512, '\0'));  // SQLite leaves a zeroed journal alone
  {
    PrefStore s(file);
    ASSERT_NE(s.warning().find("moved to "), std::string::npos) << s.warning();
    s.set<int>(eng::IntKey{"Sta"}, 1);
  }
  EXPECT_FALSE(std::filesystem::exists(journal));
  size_t moved_journals = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("save.db.unreadable-") && name.ends_with("-journal")) ++moved_journals;
  }
  EXPECT_EQ(moved_journals, 1u);
  EXPECT_EQ(PrefStore(file).get<int>(eng::IntKey{"Sta"}, 0), 1);
}

}  // namespace
}  // namespace eng
