// A save with some rows the store cannot read: the readable rows are kept and saved to a new file,
// the damaged file is kept aside whole, and the warning names what was left out.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.hpp"
#include "tests/engine/prefs/pref_test_support.hpp"

namespace eng {
namespace {

using test::count_files;
using test::fixture;
using test::make_db;
using test::prefs_table_sql;
using test::RawDb;
using test::read_bytes;
using test::TempDir;

// The path the warning says the damaged file was moved to.
std::filesystem::path moved_to(const std::string& warning) {
  // Group 1 is the path without the full stop that ends the sentence; the optional last part
  // allows a further number after the eight and six digits. \S+ stops at white space, so the path
  // must hold none. The match points into warning and does not copy it.
  const std::smatch m = [&] {
    std::smatch out;
    std::regex_search(warning, out, std::regex(R"(moved to (\S+save\.db\.unreadable-\d{8}-\d{6}(-\d+)?)\.)"));
    return out;
  }();
  return m.empty() ? std::filesystem::path() : std::filesystem::path(m[1].str());
}

// Keeps the order of entries(). The tests compare whole lists, so that order must be by byte, with
// capitals before small letters, as in Score before hp1.
std::vector<std::string> keys_of(const PrefStore& s) {
  std::vector<std::string> out;
  for (const auto& [key, value] : s.entries()) out.push_back(key);
  return out;
}

TEST(DamagedRows, OneBadRowKeepsTheRestOfTheSave) {
  TempDir dir;
  const auto file = dir / "save.db";
  make_db(file, read_bytes(fixture("save_with_one_bad_row.sql")));
  const std::string original = read_bytes(file);
  const std::vector<std::string> good = {"BaseDamage",    "BaseEnergy", "BaseHealth",  "ControlsLeft",
                                         "ControlsRight", "Crystals",   "DashCharges", "DashUnlock",
                                         "Rubies",        "Score",      "SetAudio",    "TutorialIsFinished",
                                         "hp1",           "hp2",        "musicVolume", "soundVolume"};
  {
    PrefStore s(file);
    const std::string& w = s.warning();
    EXPECT_EQ(w.find('\n'), std::string::npos) << w;
    // rfind with position 0 matches only at the start, so the warning must begin with this text;
    // the moved path is checked apart.
    EXPECT_EQ(w.rfind("The save file " + file.string() +
                          " has 1 entry that could not be read (the float key 'Coins' holds text, not a number); "
                          "they were left out, the rest of the progress was kept",
                      0),
              0u)
        << w;
    const auto moved = moved_to(w);
    ASSERT_FALSE(moved.empty()) << w;
    EXPECT_EQ(moved.parent_path(), dir.path());
    EXPECT_EQ(read_bytes(moved), original) << "the damaged file is kept aside as it was";

    EXPECT_EQ(keys_of(s), good);
    EXPECT_FALSE(s.has("Coins"));
    EXPECT_EQ(s.get<float>(eng::FloatKey{"Crystals"}, 0.f), 1250.f);
    EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 842.5f);
    EXPECT_EQ(s.get<int>(eng::IntKey{"DashCharges"}, 0), 2);
    EXPECT_EQ(s.get<float>(eng::FloatKey{"hp2"}, 0.f), 1.f);
    EXPECT_EQ(s.get<float>(eng::FloatKey{"musicVolume"}, 0.f), -12.5f);

    // Already on disk, before any flush: a crash now must not lose the kept rows.
    RawDb disk(file);
    EXPECT_EQ(disk.keys(), good);
    // Reads "1250.0" rather than "1250", so the rewritten row still holds a real number in SQLite.
    EXPECT_EQ(disk.value("Crystals"), "1250.0");
  }
  // The new save and the damaged one put aside, counted once both connections are closed.
  EXPECT_EQ(count_files(dir.path()), 2u);
  PrefStore again(file);
  EXPECT_EQ(again.warning(), "");
  EXPECT_EQ(keys_of(again), good);
}

// Each case adds one bad row to three good ones, so a bad row that spoils its neighbours, or is
// dropped for the wrong reason, shows up under the case's name.
TEST(DamagedRows, EachKindOfBadRowIsNamedAndTheGoodRowsStay) {
  struct Case {
    const char* what;
    const char* bad_row;  // values for one INSERT
    const char* reason;   // inside the warning's parentheses
  };
  // Kind 0 is an integer and 1 a float, as the messages say; 7 is neither. 1e300 lies beyond the
  // largest float, about 3.4e38, and 10000000000 beyond the largest 32-bit integer, 2147483647.
  // Text in a float is described by its type, while text in an integer is shown as it stands, so
  // the two messages differ.
  const Case cases[] = {
      {"unknown kind", "('Coins', 7, 5)", "the key 'Coins' has the unknown kind 7"},
      {"kind given as text", "('Coins', 'float', 5)", "the key 'Coins' has the unknown kind float"},
      {"text in a float", "('Coins', 1, 'lots')", "the float key 'Coins' holds text, not a number"},
      {"binary data in a float", "('Coins', 1, x'00ff')", "the float key 'Coins' holds binary data, not a number"},
      {"float beyond a float", "('Coins', 1, 1e300)", "the float key 'Coins' holds 1.0e+300, which is out of range"},
      {"int beyond 32 bits", "('Sta', 0, 10000000000)",
       "the integer key 'Sta' holds 10000000000, which is not a 32-bit integer"},
      {"fraction in an int", "('Sta', 0, 2.5)", "the integer key 'Sta' holds 2.5, which is not a 32-bit integer"},
      {"nothing in an int", "('Sta', 0, NULL)", "the integer key 'Sta' holds nothing, which is not a 32-bit integer"},
      {"text in an int", "('Sta', 0, 'three')", "the integer key 'Sta' holds three, which is not a 32-bit integer"},
      {"a key that is not text", "(x'5374', 0, 1)", "a key is 2 bytes of binary data, not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto file = dir / "save.db";
    make_db(file, std::string(prefs_table_sql) +
                      "INSERT INTO prefs VALUES('Crystals', 1, 40.0), ('Upgrades', 0, 3), ('hp1', 1, 1.0), " +
                      c.bad_row + ";");
    {
      PrefStore s(file);
      // Both parentheses are part of the search, so the reason must be the whole list and not one
      // item of several.
      EXPECT_NE(s.warning().find(std::string("has 1 entry that could not be read (") + c.reason + ")"),
                std::string::npos)
          << s.warning();
      EXPECT_FALSE(moved_to(s.warning()).empty()) << s.warning();
      EXPECT_EQ(keys_of(s), (std::vector<std::string>{"Crystals", "Upgrades", "hp1"}));
    }
    EXPECT_EQ(RawDb(file).keys(), (std::vector<std::string>{"Crystals", "Upgrades", "hp1"}));
  }
}

TEST(DamagedRows, ALongListIsCutShortAndOddKeysStayOnOneLine) {
  TempDir dir;
  const auto file = dir / "save.db";
  std::string sql = std::string(prefs_table_sql) + "INSERT INTO prefs VALUES('Score', 1, 5.0)";
  // Seven rows of an unknown kind here and two below make the nine the warning must count.
  for (int i = 1; i <= 7; ++i) sql += ", ('bad" + std::to_string(i) + "', 9, 0)";
  // A key with a line break and a very long key: neither may break or flood the message.
  sql += ", ('two' || char(10) || 'lines', 9, 0), ('" + std::string(200, 'k') + "', 9, 0);";
  make_db(file, sql);
  PrefStore s(file);
  const std::string& w = s.warning();
  EXPECT_EQ(w.find('\n'), std::string::npos) << w;
  EXPECT_NE(w.find("has 9 entries that could not be read ("), std::string::npos) << w;
  // Rows come back in key order: bad1 … bad5 are named, the rest counted.
  for (int i = 1; i <= 5; ++i) EXPECT_NE(w.find("'bad" + std::to_string(i) + "'"), std::string::npos) << w;
  EXPECT_EQ(w.find("'bad6'"), std::string::npos) << w;
  EXPECT_NE(w.find("; and 4 more)"), std::string::npos) << w;
  EXPECT_LT(w.size(), 800u) << w;
  EXPECT_EQ(s.get<float>(eng::FloatKey{"Score"}, 0.f), 5.f);

  // In key order the long k key and 'two' sort after bad7, so above they fall among the four that
  // are merely counted. A file with just these two bad rows gets both named, which shows how odd
  // keys are printed.
  make_db(dir / "odd.db", std::string(prefs_table_sql) +
                              "INSERT INTO prefs VALUES('two' || char(10) || 'lines', 9, "
                              "0), ('" +
                              std::string(200, 'k') + "', 9, 0);");
  PrefStore odd(dir / "odd.db");
  EXPECT_EQ(odd.warning().find('\n'), std::string::npos) << odd.warning();
  EXPECT_NE(odd.warning().find("'two?lines'"), std::string::npos) << odd.warning();
  // The key of 200 characters is cut to its first 40 plus three dots.
  EXPECT_NE(odd.warning().find("'" + std::string(40, 'k') + "...'"), std::string::npos) << odd.warning();
}

TEST(DamagedRows, NoReadableRowStartsEmpty) {
  TempDir dir;
  const auto file = dir / "save.db";
  make_db(file, std::string(prefs_table_sql) + "INSERT INTO prefs VALUES('Coins', 7, 5), ('Sta', 0, 'x');");
  {
    PrefStore s(file);
    EXPECT_NE(s.warning().find("has 2 entries that could not be read"), std::string::npos) << s.warning();
    EXPECT_TRUE(s.entries().empty());
    // No flush follows: leaving the block must save the value, under a key whose old row was
    // unreadable. The read below defaults to 0, so a 1 can only come from the file.
    s.set<int>(eng::IntKey{"Sta"}, 1);
  }
  EXPECT_EQ(PrefStore(file).get<int>(eng::IntKey{"Sta"}, 0), 1);
}

}  // namespace
}  // namespace eng
