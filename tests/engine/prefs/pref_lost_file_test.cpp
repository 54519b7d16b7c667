// A save file deleted or replaced while the game runs: the next flush notices and writes the
// whole table to a new file, keeping aside any file that took its name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.hpp"
#include "tests/engine/prefs/pref_test_support.hpp"

namespace eng {
namespace {

using test::make_db;
using test::prefs_table_sql;
using test::RawDb;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

TEST(LostSaveFile, TheNextFlushWritesTheWholeTableAgain) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& file)> lose;
    bool replaced;
  };
  const Case cases[] = {
      {"the file is deleted", [](const auto& f) { std::filesystem::remove(f); }, false},
      {"its folder is deleted", [](const auto& f) { std::filesystem::remove_all(f.parent_path()); }, false},
      {"another save is put in its place",
       [](const auto& f) {
         // As a backup or sync tool does it: write beside, then rename over the old name.
         const auto other = f.parent_path() / "other.db";
         make_db(other, std::string(prefs_table_sql) + "INSERT INTO prefs VALUES('Score', 1, 99.0);");
         std::filesystem::rename(other, f);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto file = dir.path() / "saves" / "save.db";
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Crystals"}, 10.f);
    s.set<int>(eng::IntKey{"DashCharges"}, 2);
    s.flush();

    std::string other_bytes;
    c.lose(file);
    if (c.replaced) other_bytes = read_bytes(file);
    s.set<int>(eng::IntKey{"Sta"}, 1);  // the new file must hold every key, not only this change
    s.flush();

    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(RawDb(file).keys(), (std::vector<std::string>{"Crystals", "DashCharges", "Sta"}));
    const std::string& w = s.warning();
    if (c.replaced) {
      const std::string head = "The save file " + file.string() +
                               " was replaced by another file while the game ran; that file was moved to ";
      const std::string tail = " and the save was written again with the current progress.";
      ASSERT_EQ(w.rfind(head, 0), 0u) << w;
      ASSERT_TRUE(w.ends_with(tail)) << w;
      const std::filesystem::path moved = w.substr(head.size(), w.size() - head.size() - tail.size());
      EXPECT_EQ(moved.parent_path(), file.parent_path());
      EXPECT_EQ(read_bytes(moved), other_bytes) << "the file put there is kept";
    } else {
      EXPECT_EQ(w, "The save file " + file.string() +
                       " was deleted while the game ran; it was written again with the current progress.");
    }

    // And the store goes on with the new file.
    s.set<int>(eng::IntKey{"Sta"}, 2);
    s.flush();
    EXPECT_EQ(RawDb(file).value("Sta"), "2");
  }
}

// Nothing changes in a menu, yet the file is gone: the periodic flush and the one at exit notice.
TEST(LostSaveFile, NoticedWithoutAChange) {
  TempDir dir;
  const auto file = dir / "save.db";
  {
    PrefStore s(file);
    s.set<float>(eng::FloatKey{"Crystals"}, 10.f);
    s.flush();
    s.maybe_flush(50.0);
    std::filesystem::remove(file);
    s.maybe_flush(51.0);
    EXPECT_EQ(RawDb(file).value("Crystals"), "10.0");

    std::filesystem::remove(file);
  }  // the flush at exit
  EXPECT_EQ(PrefStore(file).get<float>(eng::FloatKey{"Crystals"}, 0.f), 10.f);
}

TEST(LostSaveFile, ANewFileThatCannotBeMadeYetIsRetried) {
  TempDir dir;
  const auto folder = dir.path() / "saves";
  const auto file = folder / "save.db";
  PrefStore s(file);
  s.set<float>(eng::FloatKey{"Crystals"}, 10.f);
  s.flush();

  std::filesystem::remove_all(folder);
  write_bytes(folder, "a file where the folder was");
  s.flush();
  EXPECT_NE(s.warning().find("The save file " + file.string() +
                             " was deleted while the game ran and could not be created again ("),
            std::string::npos)
      << s.warning();
  EXPECT_NE(s.warning().find("; it will try again."), std::string::npos) << s.warning();
  EXPECT_EQ(s.warning().find("written again"), std::string::npos) << "no success is claimed";

  std::filesystem::remove(folder);
  s.flush();
  EXPECT_EQ(s.warning(), "The save file " + file.string() +
                             " was deleted while the game ran; it was written again with the current progress.");
  EXPECT_EQ(RawDb(file).value("Crystals"), "10.0");
}

}  // namespace
}  // namespace eng
