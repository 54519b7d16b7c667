// The content's hash, which every replay and the ghost's best run keep: the same files give the
// same hash however the folder is reached, any change of a path or a byte gives another, and the
// value for given files never changes (replays already saved compare with it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/data/replay.hpp"
#include "tests/support/headless_run.hpp"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

const Files base_files = {
    {"settings/scenes.json", "{\"scenes\": []}\n"},
    {"sprites/hero.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    {"sounds/jump.wav", std::string(3000, '\x7f')},
    {"top.txt", ""},
};

fs::path make(const fs::path& dir, const Files& files) {
  for (const auto& [rel, bytes] : files) {
    fs::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel, std::ios::binary) << bytes;
  }
  return dir;
}

}  // namespace

TEST(ContentHash, FollowsThePathsAndBytesOfTheFiles) {
  testsupport::TempDir t("content-hash");
  const std::string a = eng::content_hash(make(t.dir() / "a", base_files));
  EXPECT_EQ(a, "80fcb0ead8205956") << "the hash of given files is what replays saved before recorded";

  // The same files elsewhere, named with a trailing slash, or through a link to the folder.
  EXPECT_EQ(eng::content_hash(make(t.dir() / "copy", base_files)), a);
  EXPECT_EQ(eng::content_hash((t.dir() / "copy").string() + "/"), a);
  fs::create_directory_symlink(t.dir() / "a", t.dir() / "link");
  EXPECT_EQ(eng::content_hash(t.dir() / "link"), a);

  struct Change {
    const char* what;
    Files files;
  };
  Files byte = base_files, renamed = base_files, moved = base_files, added = base_files;
  byte["sounds/jump.wav"][1500] = '\x7e';
  renamed.erase("top.txt");
  renamed["top2.txt"] = "";
  moved.erase("top.txt");
  moved["settings/top.txt"] = "";
  added["sprites/new.png"] = "";
  int n = 0;
  for (const Change& c : {Change{"a byte", byte}, Change{"a name", renamed}, Change{"a folder", moved},
                          Change{"an empty file more", added}})
    EXPECT_NE(eng::content_hash(make(t.dir() / ("changed" + std::to_string(n++)), c.files)), a) << c.what;
}
