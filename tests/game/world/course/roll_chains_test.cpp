// The course's random choices, drawn many times from the seeded source: each candidate comes up as
// often as its place in the chain says, and the edge settings pin the choice.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "game/world/course/LowLvlSpawner.hpp"
#include "game/world/course/RandomBonus.hpp"
#include "game/world/course/RandomPlatformSpawn.hpp"
#include "game/world/course/roll_chain.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Share of candidate k (0-based) in a chain of n at `chance` percent: c(1−c)^k, the last (1−c)^(n−1).
double expected_share(int k, int n, double chance) {
  const double c = chance / 100;
  return k + 1 < n ? c * std::pow(1 - c, k) : std::pow(1 - c, n - 1);
}

// A spawner whose forty candidates are the templates given (pool 1 first), set by name.
std::string spawner_json(const std::vector<std::string>& pool1, const std::vector<std::string>& pool2,
                         float chance1 = 5, float chance2 = 5) {
  std::string s = R"({"name": "Spawner", "components": [{"type": "LowLvlSpawner", "LowLvlSpawnChance": )" +
                  std::to_string(chance1) + R"(, "MiddleLvlSpawnChance": )" + std::to_string(chance2);
  for (int k = 0; k < 20; ++k) {
    if (k < static_cast<int>(pool1.size()) && !pool1[k].empty())
      s += ", \"Lvl_1_" + std::to_string(k + 1) + "\": \"" + pool1[k] + "\"";
    if (k < static_cast<int>(pool2.size()) && !pool2[k].empty())
      s += ", \"Lvl_2_" + std::to_string(k + 1) + "\": \"" + pool2[k] + "\"";
  }
  return s + "}]}";
}

// Every candidate set (to any template: the roll tells which candidate it chose).
std::vector<std::string> all_set() { return std::vector<std::string>(20, "Platform"); }

TEST(SectionChoice, EachCandidateComesUpAsOftenAsItsPlaceInTheChain) {
  GameWorld w;
  auto& s = *w.spawn(spawner_json(all_set(), all_set())).get_component<game::LowLvlSpawner>();
  for (int pool : {1, 2}) {
    SCOPED_TRACE("pool " + std::to_string(pool));
    s.LvlsSpawned = pool == 1 ? 0 : 30;
    constexpr int draws = 200000;
    std::vector<int> seen(20, 0);
    for (int i = 0; i < draws; ++i) {
      ASSERT_EQ(s.pool(), pool);
      ++seen[s.roll()];
    }
    for (int k = 0; k < 20; ++k)
      EXPECT_NEAR(seen[k] / double(draws), expected_share(k, 20, 5), 0.005) << "candidate " << k + 1;
    EXPECT_NEAR(seen[19] / double(draws), 0.377, 0.005);  // the most common section of the pool
  }
}

TEST(SectionChoice, UnsetCandidatesAreNeverChosen) {
  GameWorld w;
  std::vector<std::string> pool(20);
  pool[2] = "Platform";
  pool[19] = "Ground";
  auto& s = *w.spawn(spawner_json(pool, {})).get_component<game::LowLvlSpawner>();
  constexpr int draws = 100000;
  int third = 0;
  for (int i = 0; i < draws; ++i) {
    const int k = s.roll();
    ASSERT_TRUE(k == 2 || k == 19) << k;
    third += k == 2;
  }
  // The unset first two can never take the spawn, so the third is chosen at its own 5 %.
  EXPECT_NEAR(third / double(draws), 0.05, 0.004);
}

TEST(SectionChoice, ChancesAtTheirEndsPinTheChoice) {
  struct Case {
    float chance;
    int expected;  // 0-based candidate
  };
  for (const Case& c : {Case{0, 19}, Case{100, 0}}) {
    SCOPED_TRACE(c.chance);
    GameWorld w;
    auto& s = *w.spawn(spawner_json(all_set(), all_set(), c.chance, c.chance)).get_component<game::LowLvlSpawner>();
    for (int pool : {1, 2}) {
      s.LvlsSpawned = pool == 1 ? 5 : 40;
      ASSERT_EQ(s.pool(), pool);
      for (int i = 0; i < 2000; ++i) ASSERT_EQ(s.roll(), c.expected);
    }
  }
}

TEST(RollChain, EveryChainIsTheOneHelper) {
  // The pickers' chains as specified: nine looks at 11 %, three at 34 %, crystals at 33 %.
  struct Case {
    int n;
    float chance;
    std::vector<double> shares;
  };
  const Case cases[] = {
      {9, 11, {0.11, 0.0979, 0.0871, 0.0775, 0.0690, 0.0614, 0.0547, 0.0486, 0.3937}},
      {3, 34, {0.34, 0.2244, 0.4356}},
      {3, 33, {0.33, 0.2211, 0.4489}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    eng::Random random(7);
    constexpr int draws = 200000;
    std::vector<int> seen(c.n, 0);
    for (int i = 0; i < draws; ++i) ++seen[game::roll_chain(random, c.n, c.chance)];
    for (int k = 0; k < c.n; ++k) EXPECT_NEAR(seen[k] / double(draws), c.shares[k], 0.004) << "candidate " << k + 1;
  }
}

TEST(PlatformLooks, PickersSetTheirChosenSpriteAsOftenAsTheChainSays) {
  struct Case {
    const char* type;
    std::vector<std::string> sprites;
    float chance;
  };
  const Case cases[] = {
      {"RandomPlatformSpawn",
       {"crs_ledge_s1", "crs_ledge_s2", "crs_ledge_s3", "crs_plank_s1", "crs_plank_s2", "crs_plank_s3", "crs_slab_s1",
        "crs_slab_s2", "crs_slab_s3"},
       11},
      {"RandomPlatformSpawn3", {"crs_ledge_l3", "crs_plank_l2", "crs_slab_l3"}, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GameWorld w;
    std::string list;
    for (const std::string& s : c.sprites) list += (list.empty() ? "\"" : ", \"") + s + "\"";
    eng::GameObject& o = w.spawn(R"({"name": "P", "components": [{"type": "SpriteRenderer", "sprite": "platform"},
      {"type": ")" + std::string(c.type) +
                                 R"(", "spriteRenderer": "P", "Sprites": [)" + list + "]}]}");
    auto* renderer = o.get_component<eng::SpriteRenderer>();
    // Creation already picked one of the looks.
    EXPECT_NE(std::find(c.sprites.begin(), c.sprites.end(), renderer->sprite_name()), c.sprites.end());
    const std::vector<eng::SpriteRef>& looks = c.sprites.size() == 9
                                                   ? o.get_component<game::RandomPlatformSpawn>()->Sprites
                                                   : o.get_component<game::RandomPlatformSpawn3>()->Sprites;
    constexpr int draws = 100000;
    std::vector<int> seen(c.sprites.size(), 0);
    for (int i = 0; i < draws; ++i) {
      const int k = game::pick_platform_look(*o.components().back(), renderer, looks, c.chance);
      ASSERT_EQ(renderer->sprite_name(), c.sprites[k]);
      ++seen[k];
    }
    const int n = static_cast<int>(c.sprites.size());
    for (int k = 0; k < n; ++k)
      EXPECT_NEAR(seen[k] / double(draws), expected_share(k, n, c.chance), 0.005) << c.sprites[k];
  }
}

}  // namespace
