/*
 * Checks how named layers, colliding pairs and sorting layers are read from a layers.json.
 * Settings with nothing loaded, the repository's own layer file and small broken files written to
 * a temporary folder each go through the same load call. The broken ones must throw an error that
 * names the file and field and must leave the earlier settings in force. The numbers expected here
 * depend on the order of names in the repository's file, so reordering that file means changing
 * these tests too.
 */
#include "engine/physics/physics_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "tests/engine/physics/physics_test_support.hpp"

using eng::PhysicsSettings;

namespace {

// Climbs from this source file: the first parent_path drops the file name, the other three drop
// physics, engine and tests. Moving the file to another depth breaks it.
std::filesystem::path repo_root() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

TEST(PhysicsSettings, WithoutAFileThereIsOnlyDefault) {
  PhysicsSettings s;
  EXPECT_EQ(s.layer("Default"), 0);
  EXPECT_EQ(s.layer(""), -1);
  EXPECT_EQ(s.layer("Player"), -1);
  EXPECT_TRUE(s.collides(0, 0));
  // 31 is the last valid layer, because a mask has 32 bits, numbered 0 to 31.
  EXPECT_TRUE(s.collides(0, 31));
  EXPECT_FALSE(s.collides(0, 32)) << "out of range never collides";
  EXPECT_EQ(s.layer_name(40), "");
  EXPECT_EQ(s.sorting_layer("Default"), 0);
}

TEST(PhysicsSettings, ReadsTheGamesLayerFile) {
  PhysicsSettings s;
  s.load(repo_root() / "content" / "settings" / "layers.json");
  EXPECT_EQ(s.layer("Default"), 0);
  EXPECT_EQ(s.layer("Player"), 6);
  EXPECT_EQ(s.layer_name(s.layer("Magnet")), "Magnet");
  struct Pair {
    const char *a, *b;
    bool collides;
  };
  // The ImmunePlayer and Hazard pair is asked both ways round, since one ignore entry must work in
  // either order.
  for (const Pair& p : {Pair{"ImmunePlayer", "Hazard", false}, Pair{"Hazard", "ImmunePlayer", false},
                        Pair{"Player", "Hazard", true}, Pair{"Magnet", "Magnet", false}, Pair{"Magnet", "Pickup", true},
                        Pair{"Effect", "Ground", true}, Pair{"Player", "Ground", true}})
    EXPECT_EQ(s.collides(s.layer(p.a), s.layer(p.b)), p.collides) << p.a << " / " << p.b;
  EXPECT_EQ(s.sorting_layer("Player"), 4);
  EXPECT_EQ(s.sorting_layer_name(0), "Background");
  // A layer's number is its bit: Player 6 gives 64 and Ground 3 gives 8, so the mask is 72.
  EXPECT_EQ(s.mask_of({"Player", "Ground"}).bits, (1u << 6) | (1u << 3));
  EXPECT_THROW(s.mask_of({"Players"}), std::logic_error);
}

struct BadFile {
  const char* name;
  const char* text;
  const char* field;
  const char* says;
};

class BadLayerFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadLayerFile, IsRefusedNamingTheFileAndKeepsTheOldSettings) {
  const BadFile& b = GetParam();
  phystest::TempDir dir;
  const auto file = dir.path / "layers.json";
  // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
  // load reads it.
  std::ofstream(file) << b.text;
  PhysicsSettings s;
  // Good settings go in first. Several bad files put Player at 1, so a half-applied load would
  // show up as 1 instead of 6.
  s.load(repo_root() / "content" / "settings" / "layers.json");
  try {
    s.load(file);
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.file, file.string());
    EXPECT_EQ(e.field, b.field);
    EXPECT_NE(e.what().find(b.says), std::string::npos) << e.what();
  }
  EXPECT_EQ(s.layer("Player"), 6) << "a refused file changes nothing";
  EXPECT_FALSE(s.collides(s.layer("ImmunePlayer"), s.layer("Hazard")));
}

// The too_many list holds Default, 26 single letters and 6 doubled ones: 33 names, one above the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLayerFile,
    ::testing::Values(
        BadFile{"unknown_layer_in_ignore", R"({"layers": ["Default", "Player"], "ignore": [["Player", "Hazzard"]]})",
                "ignore", "\"Hazzard\""},
        BadFile{"not_json", R"({"layers": ["Default",)", "", "not valid JSON"},
        BadFile{"default_not_first", R"({"layers": ["Player", "Default"]})", "layers", "layer 0 must be \"Default\""},
        BadFile{"twice", R"({"layers": ["Default", "Player", "Player"]})", "layers", "listed twice"},
        BadFile{"not_a_pair", R"({"layers": ["Default"], "ignore": [["Default"]]})", "ignore", "pair"},
        BadFile{"unknown_key", R"({"layers": ["Default"], "ignores": []})", "ignores", "unknown key"},
        BadFile{"too_many",
                R"({"layers": ["Default","a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p",
                    "q","r","s","t","u","v","w","x","y","z","aa","bb","cc","dd","ee","ff"]})",
                "layers", "at most 32"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(PhysicsSettings, AMissingFileIsNamed) {
  PhysicsSettings s;
  try {
    s.load("/nonexistent/settings/layers.json");
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    EXPECT_EQ(e.file, "/nonexistent/settings/layers.json");
    EXPECT_NE(e.what().find("cannot open"), std::string::npos);
  }
}

}  // namespace
