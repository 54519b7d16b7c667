// Replays the fuzz targets' seeds and every input that once found a fault (fuzz/regressions/TARGET)
// through the targets' own one-input functions, without libFuzzer. A fault aborts the test with
// the target's message; an input the game takes or refuses as it should returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Each target's one-input function, compiled here as libFuzzer's build compiles it.
#include "engine/prefs/pref_store.hpp"
#include "fuzz/animation_fuzz.cpp"
#include "fuzz/cli_fuzz.cpp"
#include "fuzz/game_replay_fuzz.cpp"
#include "fuzz/save_fuzz.cpp"
#include "fuzz/scene_fuzz.cpp"
#include "fuzz/script_fuzz.cpp"
#include "fuzz/section_fuzz.cpp"
#include "fuzz/settings_fuzz.cpp"
#include "fuzz/template_fuzz.cpp"
#include "game/progress/keys.hpp"

namespace {

namespace fs = std::filesystem;

using OneInput = int (*)(const uint8_t*, size_t);

struct Target {
  const char* name;
  OneInput run;
};

constexpr Target targets[] = {
    {"scene", voskari_fuzz::scene_one_input},       {"template", voskari_fuzz::template_one_input},
    {"section", voskari_fuzz::section_one_input},   {"animation", voskari_fuzz::animation_one_input},
    {"settings", voskari_fuzz::settings_one_input}, {"script", voskari_fuzz::script_one_input},
    {"save", voskari_fuzz::save_one_input},         {"cli", voskari_fuzz::cli_one_input},
    {"game_replay", voskari_fuzz::game_replay_one_input},
};

fs::path fuzz_dir() { return fs::path(VOSKARI_TEST_DATA).parent_path().parent_path() / "fuzz"; }

struct Input {
  std::string target;
  fs::path file;
  OneInput run;
};

void PrintTo(const Input& i, std::ostream* os) { *os << i.target << ": " << i.file.filename().string(); }

std::vector<Input> inputs() {
  std::vector<Input> out;
  for (const Target& t : targets)
    for (const char* corpus : {"seeds", "regressions"}) {
      const fs::path dir = fuzz_dir() / corpus / t.name;
      std::error_code ec;
      if (!fs::is_directory(dir, ec)) continue;
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().filename() != "README") files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) out.push_back({t.name, f, t.run});
    }
  return out;
}

class FuzzReplay : public ::testing::TestWithParam<Input> {};

TEST_P(FuzzReplay, IsTakenOrRefusedWithoutAFault) {
  const Input& in = GetParam();
  std::ifstream f(in.file, std::ios::binary);
  ASSERT_TRUE(f) << in.file;
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(in.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << in.file;
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzReplay, ::testing::ValuesIn(inputs()));

TEST(FuzzReplay, EveryTargetHasSeeds) {
  for (const Target& t : targets) {
    size_t n = 0;
    for (const Input& i : inputs()) n += i.target == t.name;
    EXPECT_GT(n, 0u) << "no seeds for the " << t.name << " target in " << (fuzz_dir() / "seeds" / t.name);
  }
}

// A save holding a trigger of its own: the game's next write would run it. This one empties the
// table on every update, so the first flush used to lose all progress without a word. Now the file
// is moved aside, its rows are kept in a new file, and the store says which trigger it left out.
TEST(FuzzReplay, SaveWithAForeignTriggerKeepsItsProgress) {
  const fs::path dir = voskari_fuzz::scratch_dir() / "trigger";
  fs::create_directories(dir);
  fs::copy_file(fuzz_dir() / "regressions" / "save" / "foreign_trigger.db", dir / "save.db",
                fs::copy_options::overwrite_existing);
  {
    eng::PrefStore store(dir / "save.db");
    EXPECT_FLOAT_EQ(store.get<float>(game::keys::Crystals, 0), 1234.5f);
    EXPECT_NE(store.warning().find("trigger 'wipe'"), std::string::npos) << store.warning();
    EXPECT_NE(store.warning().find("moved to"), std::string::npos) << store.warning();
    store.set<float>(game::keys::Crystals, 1300);
    store.flush();
  }
  eng::PrefStore again(dir / "save.db");
  EXPECT_EQ(again.warning(), "");
  EXPECT_FLOAT_EQ(again.get<float>(game::keys::Crystals, 0), 1300);
  EXPECT_EQ(again.get<int>(game::keys::DashUnlock, 0), 1);
  size_t aside = 0;
  for (const auto& e : fs::directory_iterator(dir))
    aside += e.path().filename().string().rfind("save.db.unreadable-", 0) == 0;
  EXPECT_EQ(aside, 1u) << "the file with the trigger is kept aside, whole";
}

}  // namespace
