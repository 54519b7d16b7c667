// The save keys' kinds and ranges: every key has one of each, values inside read back as saved,
// values outside can no longer overflow what the game computes from them, and flags keep their
// meaning.
#include "game/progress/key_ranges.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/prefs/pref_store.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/game_world.hpp"

namespace {

namespace keys = game::keys;

constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();

// Every key declared in keys.hpp, read from the header itself, is in the table with the kind the
// header gives it, so that a key added there without a row is caught here.
TEST(KeyRanges, EveryKeyOfTheSaveHasOne) {
  std::ifstream in(std::string(VOSKARI_TEST_DATA) + "/../../game/progress/keys.hpp");
  ASSERT_TRUE(in) << "game/progress/keys.hpp not found";
  std::stringstream text;
  text << in.rdbuf();
  const std::string header = text.str();
  std::map<std::string, std::string> in_table;  // name (a family's prefix) -> Int, Float or family
  for (const game::SaveKey& k : game::save_keys())
    std::visit(
        [&](const auto* key) {
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*key)>, keys::TierFlags>)
            in_table[std::string(key->prefix())] = "family";
          else
            in_table[std::string(key->name())] = key->kind == eng::PrefKind::Int ? "Int" : "Float";
        },
        k);
  const std::regex key_line(
      R"re(inline constexpr (IntKey|FloatKey|TierFlags) (\w+)(?:\{| = (?:IntKey|FloatKey|TierFlags)::flags?\()"([^"]*)")re");
  size_t found = 0;
  for (std::sregex_iterator it(header.begin(), header.end(), key_line), end; it != end; ++it) {
    ++found;
    const std::string type = (*it)[1], name = (*it)[2], key = (*it)[3];
    SCOPED_TRACE(name);
    ASSERT_TRUE(in_table.contains(key)) << "\"" << key << "\" is not in the table of key_ranges.cpp";
    EXPECT_EQ(in_table[key], type == "TierFlags" ? "family" : type == "IntKey" ? "Int" : "Float");
  }
  EXPECT_EQ(found, game::save_keys().size()) << "the header's form changed; this test no longer reads all of it";
}

// The kinds saves have always held: currencies, the best distance, amounts, percentages, volumes
// and tier flags are floats; levels, points, attributes and switches are ints. A key declared with
// the other kind would read every existing save as its default.
TEST(KeyRanges, EachKeyKeepsTheKindSavesHold) {
  const std::set<std::string> floats = {
      "Crystals",     "Rubies",       "WastedCrystals", "WastedRubies", "Coins",        "Score",
      "BaseHealth",   "BaseEnergy",   "BaseDamage",     "boughtHealth", "boughtEnergy", "boughtResist",
      "boughtDamage", "boughtSpeed",  "HealthPer",      "ManaPer",      "DamagePer",    "SpeedPer",
      "DefensePer",   "CritChancePer", "CritDamagePer", "BoughtFireball", "musicVolume", "soundVolume",
      "Lvl2",         "issold"};
  const std::regex tier(R"((hp|sp|d|r|hpr)([1-9]|1[0-9]|2[0-5]))");
  size_t keys_seen = 0;
  game::for_each_save_key([&](const auto& key) {
    ++keys_seen;
    const std::string name(key.name());
    const bool is_float = floats.contains(name) || std::regex_match(name, tier);
    EXPECT_EQ(key.kind == eng::PrefKind::Float, is_float) << name;
  });
  EXPECT_EQ(keys_seen, game::save_keys().size() - 5 + 5 * keys::TiersPerFamily);
  static_assert(std::is_same_v<decltype(keys::Experience)::value_type, int>, "Experience is an int");
}

// Each key (each tier key too) reads back its bounds and the values between them unchanged, and a
// value beyond either bound as the nearest bound, or as off for a flag.
TEST(KeyRanges, InsideIsKeptOutsideIsBroughtIn) {
  eng::PrefStore s;
  size_t checked = 0;
  game::for_each_save_key([&](const auto& key) {
    SCOPED_TRACE(std::string(key.name()));
    ++checked;
    const eng::PrefRange& r = key.range();
    if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(key)>::value_type, int>) {
      const int lo = static_cast<int>(r.min), hi = static_cast<int>(r.max);
      for (const int v : {lo, hi, lo + (hi - lo) / 2}) {
        s.set(key, v);
        EXPECT_EQ(s.get(key, -7), v);
      }
      s.set(key, int_max);
      EXPECT_EQ(s.get(key, -7), r.outside_reads_min ? lo : hi);
      s.set(key, int_min);
      EXPECT_EQ(s.get(key, -7), lo);
    } else {
      const float lo = static_cast<float>(r.min), hi = static_cast<float>(r.max);
      for (const float v : {lo, hi, (lo + hi) / 2}) {
        s.set(key, v);
        EXPECT_EQ(s.get(key, -7.f), v);
      }
      s.set(key, std::numeric_limits<float>::infinity());
      EXPECT_EQ(s.get(key, -7.f), r.outside_reads_min ? lo : hi);
      s.set(key, -std::numeric_limits<float>::max());
      EXPECT_EQ(s.get(key, -7.f), lo);
      s.set(key, std::numeric_limits<float>::quiet_NaN());
      EXPECT_EQ(s.get(key, -7.f), -7.f) << "NaN reads as the reader's default";
    }
  });
  EXPECT_EQ(checked, game::save_keys().size() - 5 + 5 * keys::TiersPerFamily);
}

// Told every key, the store knows each one's kind for names read at run time.
TEST(KeyRanges, TheStoreIsToldEveryKindOnce) {
  eng::PrefStore s;
  game::declare_save_keys(s);
  game::declare_save_keys(s);  // again: the same kinds, nothing refused
  EXPECT_EQ(s.declared_kind("Experience"), eng::PrefKind::Int);
  EXPECT_EQ(s.declared_kind("Coins"), eng::PrefKind::Float);
  EXPECT_EQ(s.declared_kind("hpr25"), eng::PrefKind::Float);
  EXPECT_EQ(s.declared_kind("hp26"), std::nullopt);
  EXPECT_FALSE(s.set_named("Coins", eng::PrefStore::Value(5)));
  EXPECT_TRUE(s.set_named("Coins", eng::PrefStore::Value(5.f)));
  EXPECT_EQ(s.get(keys::Coins), 5.f);
}

// What a stray value means once read, for the keys whose meaning a plain clamp could flip.
TEST(KeyRanges, StrayValuesKeepTheirMeaning) {
  struct Case {
    const char* what;
    eng::IntKey key;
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
    s.set(c.key, c.stored);
    EXPECT_EQ(s.get(c.key, -1), c.want);
  }

  eng::PrefStore s;
  for (const float v : {2.f, -1.f, 0.5f, 1e30f}) {
    s.set(keys::HealthTiers.key(25), v);
    EXPECT_FALSE(game::tier_bought(s, keys::HealthTiers.key(25))) << v;
  }
  s.set(keys::HealthTiers.key(25), 1.f);
  EXPECT_TRUE(game::tier_bought(s, keys::HealthTiers.key(25)));
}

// The hero's charges from a save holding the largest int: the key's range makes it a whole
// energy bar of 5, never an overflow.
TEST(KeyRanges, AHugeDashChargesSaveGivesAWholeEnergyBar) {
  gametest::GameWorld w;
  w.prefs().set(keys::DashCharges, int_max);
  w.prefs().set(keys::DashUnlock, 1);
  w.spawn(gametest::hero_world());
  const auto* hero = w.find("Character").get_component<game::PlatformerCharacter2D>();
  EXPECT_EQ(hero->MaxEnergy, 5.f);
  EXPECT_EQ(hero->CurrentEnergy, 5.f);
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
