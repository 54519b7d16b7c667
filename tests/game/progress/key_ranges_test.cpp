// The save keys' ranges: every key has one, values inside read back as saved, values outside can
// no longer overflow what the game computes from them, and flags keep their meaning.
#include "game/progress/key_ranges.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/game_world.hpp"

namespace {

using game::KeyKind;
using game::KeyRange;
namespace keys = game::keys;

constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();

const KeyRange* range_of(std::string_view key) {
  for (const KeyRange& r : game::key_ranges())
    if (r.key == key) return &r;
  return nullptr;
}

// Every key named in keys.hpp, read from the header itself so that a key added there without a
// range is caught here.
TEST(KeyRanges, EveryKeyOfTheSaveHasOne) {
  std::ifstream in(std::string(VOSKARI_TEST_DATA) + "/../../game/progress/keys.hpp");
  ASSERT_TRUE(in) << "game/progress/keys.hpp not found";
  std::stringstream text;
  text << in.rdbuf();
  const std::string header = text.str();
  const std::regex key_line(R"re(inline constexpr std::string_view (\w+) = "([^"]*)";)re");
  size_t found = 0;
  for (std::sregex_iterator it(header.begin(), header.end(), key_line), end; it != end; ++it) {
    ++found;
    const std::string name = (*it)[1], key = (*it)[2];
    const KeyRange* r = range_of(key);
    ASSERT_NE(r, nullptr) << name << " (\"" << key << "\") has no range in key_ranges.cpp";
    EXPECT_EQ(r->tiers > 0, name.ends_with("TierPrefix")) << name;
  }
  EXPECT_GT(found, 50u) << "the header's form changed; this test no longer reads it";
}

// Each key (each tier key too) reads back its bounds and the values between them unchanged, and a
// value beyond either bound as the nearest bound, or as off for a flag.
TEST(KeyRanges, InsideIsKeptOutsideIsBroughtIn) {
  eng::PrefStore s;
  game::declare_key_ranges(s);
  size_t checked = 0;
  for (const KeyRange& r : game::key_ranges()) {
    std::vector<std::string> names;
    if (r.tiers == 0) names.emplace_back(r.key);
    for (int n = 1; n <= r.tiers; ++n) names.push_back(game::tier_key(r.key, n));
    for (const std::string& key : names) {
      SCOPED_TRACE(key);
      ++checked;
      if (r.kind == KeyKind::Int) {
        const int lo = static_cast<int>(r.min), hi = static_cast<int>(r.max);
        for (const int v : {lo, hi, lo + (hi - lo) / 2}) {
          s.set_int(key, v);
          EXPECT_EQ(s.get_int(key, -7), v);
        }
        s.set_int(key, int_max);
        EXPECT_EQ(s.get_int(key, -7), r.flag ? lo : hi);
        s.set_int(key, int_min);
        EXPECT_EQ(s.get_int(key, -7), lo);
      } else {
        const float lo = static_cast<float>(r.min), hi = static_cast<float>(r.max);
        for (const float v : {lo, hi, (lo + hi) / 2}) {
          s.set_float(key, v);
          EXPECT_EQ(s.get_float(key, -7.f), v);
        }
        s.set_float(key, std::numeric_limits<float>::infinity());
        EXPECT_EQ(s.get_float(key, -7.f), r.flag ? lo : hi);
        s.set_float(key, -std::numeric_limits<float>::max());
        EXPECT_EQ(s.get_float(key, -7.f), lo);
        s.set_float(key, std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(s.get_float(key, -7.f), -7.f) << "NaN reads as the reader's default";
      }
    }
  }
  EXPECT_EQ(checked, game::key_ranges().size() - 5 + 5 * keys::TiersPerFamily);
}

// What a stray value means once read, for the keys whose meaning a plain clamp could flip.
TEST(KeyRanges, StrayValuesKeepTheirMeaning) {
  struct Case {
    const char* what;
    std::string_view key;
    int stored;
    int want;
  };
  const Case cases[] = {
      {"2 selects no right-handed layout", keys::ControlsRight, 2, 0},
      {"2 does not mute", keys::MuteMusic, 2, 0},
      {"2 leaves the dash locked", keys::DashUnlock, 2, 0},
      {"2 is not the never-tired skill", keys::NeverTired, 2, 0},
      {"2 is a finished tutorial (only 0 starts it)", keys::TutorialIsFinished, 2, 1},
      {"2 means the audio defaults were written (only 0 writes them)", keys::SetAudio, 2, 1},
      {"a level beyond the top is the top level", keys::DashCharges, 9, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::PrefStore s;
    game::declare_key_ranges(s);
    s.set_int(c.key, c.stored);
    EXPECT_EQ(s.get_int(c.key, -1), c.want);
  }

  eng::PrefStore s;
  game::declare_key_ranges(s);
  for (const float v : {2.f, -1.f, 0.5f, 1e30f}) {
    s.set_float("hp25", v);
    EXPECT_FALSE(game::tier_bought(s, "hp25")) << v;
  }
  s.set_float("hp25", 1.f);
  EXPECT_TRUE(game::tier_bought(s, "hp25"));
}

// The hero's charges from a save holding the largest int: 5 with the ranges the game declares,
// and never negative even without them.
TEST(KeyRanges, AHugeDashChargesSaveGivesAWholeEnergyBar) {
  struct Case {
    const char* what;
    bool ranges;
    float want;
  };
  const Case cases[] = {{"ranges declared", true, 5.f}, {"no ranges", false, 2147483648.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gametest::GameWorld w;
    if (c.ranges) game::declare_key_ranges(w.prefs());
    w.prefs().set_int(keys::DashCharges, int_max);
    w.prefs().set_int(keys::DashUnlock, 1);
    w.spawn(gametest::hero_world());
    const auto* hero = w.find("Character").get_component<game::PlatformerCharacter2D>();
    EXPECT_EQ(hero->MaxEnergy, c.want);
    EXPECT_EQ(hero->CurrentEnergy, c.want);
  }
}

// `revived` is a field a script can set: a revive at the largest int must not wrap it negative,
// which would hand out revives for ever.
TEST(KeyRanges, TheReviveCountStopsAtItsTop) {
  gametest::GameWorld w;
  w.spawn(gametest::hero_world());
  auto* damage = w.find("Character").get_component<game::Damage>();
  damage->revived = int_max;
  damage->Revive();
  EXPECT_EQ(damage->revived, int_max);
}

}  // namespace
