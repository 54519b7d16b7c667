// Spawn points inside a section act once, when it is created: a crystal always, a ruby at its
// chance, a bonus from the bonus shop's levels or nothing; then they are gone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/world/course/RandomBonus.hpp"
#include "tests/game/game_world.hpp"

namespace {

using gametest::GameWorld;

// Names of the objects now in the scene (removals done), counted.
std::map<std::string, int> census(GameWorld& w) {
  std::map<std::string, int> n;
  for (const auto& o : w.scene().objects())
    if (!o->removal_pending()) ++n[o->name()];
  return n;
}

// Spawns the point `times` times at (x, y) and counts what each left behind, beyond the point.
std::map<std::string, int> spawn_many(GameWorld& w, const std::string& point, int times) {
  std::map<std::string, int> placed;
  for (int i = 0; i < times; ++i) {
    w.spawn(point);
    w.frame();  // removals
    for (const auto& [name, n] : census(w)) placed[name] += n;
    for (const auto& o : w.scene().objects()) w.scene().destroy(*o);
    w.frame();
  }
  return placed;
}

// Distinct templates stand in for the pick-ups, so the tests read which one was placed.
const char* crystal_point = R"({"name": "CrystalSpawn", "position": [40, 30], "components": [
  {"type": "RandomCrystalSpawn", "Crystal1": "Platform", "Crystal2": "Ground", "Crystal3": "JumpPorohy"}]})";

TEST(CrystalSpawn, PlacesExactlyOneCrystalAtItsPositionAndGoes) {
  GameWorld w;
  w.spawn(crystal_point);
  w.frame();
  const auto n = census(w);
  EXPECT_EQ(n.count("CrystalSpawn"), 0u);
  int placed = 0;
  for (const char* c : {"Platform", "Ground", "JumpPorohy"})
    if (n.count(c)) {
      placed += n.at(c);
      EXPECT_FLOAT_EQ(w.find(c).position().x, 40);
      EXPECT_FLOAT_EQ(w.find(c).position().y, 30);
    }
  EXPECT_EQ(placed, 1);

  for (const auto& o : w.scene().objects()) w.scene().destroy(*o);
  w.frame();
  constexpr int times = 4000;
  const auto many = spawn_many(w, crystal_point, times);
  EXPECT_EQ(many.count("CrystalSpawn"), 0u);
  int total = 0;
  for (const auto& [name, k] : many) total += k;
  EXPECT_EQ(total, times) << "one crystal per spawn point, never none or two";
  EXPECT_NEAR(many.at("Platform") / double(times), 0.33, 0.025);
  EXPECT_NEAR(many.at("Ground") / double(times), 0.2211, 0.025);
  EXPECT_NEAR(many.at("JumpPorohy") / double(times), 0.4489, 0.025);
}

TEST(RubySpawn, PlacesARubyAtItsChanceAndGoesEitherWay) {
  struct Case {
    float chance;
    double share;
  };
  for (const Case& c : {Case{0, 0}, Case{100, 1}, Case{25, 0.25}}) {
    SCOPED_TRACE(c.chance);
    GameWorld w;
    const std::string point = R"({"name": "RubySpawn", "components": [{"type": "RubySpawner", "Ruby": "Platform",
      "Chance": )" + std::to_string(c.chance) +
                              "}]}";
    constexpr int times = 2000;
    const auto many = spawn_many(w, point, times);
    EXPECT_EQ(many.count("RubySpawn"), 0u);
    const int rubies = many.count("Platform") ? many.at("Platform") : 0;
    EXPECT_NEAR(rubies / double(times), c.share, 0.03);
  }
}

TEST(BonusSpawn, ChancesFollowTheBonusShopsLevels) {
  struct Case {
    int magnet, leaf, x2;
    float magnet_chance, leaf_chance, x2_chance;
  };
  const Case cases[] = {
      {0, 0, 0, 10, 20, 10}, {1, 1, 1, 12, 24, 12}, {2, 2, 2, 12, 30, 12}, {3, 3, 3, 12, 30, 12}, {4, 4, 4, 12, 40, 12},
      {5, 5, 5, 12, 40, 12}, {6, 6, 6, 20, 40, 20}, {0, 6, 0, 10, 40, 10}, {6, 0, 3, 20, 20, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.magnet << " " << c.leaf << " " << c.x2);
    GameWorld w;
    w.prefs().set<int>(game::keys::MagnetUpgrades, c.magnet);
    w.prefs().set<int>(game::keys::LeafUpgrades, c.leaf);
    w.prefs().set<int>(game::keys::X2Upgrades, c.x2);
    auto& b = *w.spawn(R"({"name": "BonusSpawn", "components": [{"type": "RandomBonus"}]})")
                   .get_component<game::RandomBonus>();
    EXPECT_EQ(b.MagnetUpgrades, c.magnet);
    EXPECT_EQ(b.LeafUpgrades, c.leaf);
    EXPECT_EQ(b.X2Upgrades, c.x2);
    EXPECT_FLOAT_EQ(b.MagnetChance, c.magnet_chance);
    EXPECT_FLOAT_EQ(b.LeafChance, c.leaf_chance);
    EXPECT_FLOAT_EQ(b.X2Chance, c.x2_chance);
  }
}

TEST(BonusSpawn, ALevelOutsideEveryRowKeepsTheChanceSetInData) {
  GameWorld w;  // no keys stored: the fields' own values are the defaults
  auto& b = *w.spawn(R"({"name": "BonusSpawn", "components": [{"type": "RandomBonus", "LeafUpgrades": -1,
    "LeafChance": 55, "MagnetUpgrades": 2, "MagnetChance": 1}]})")
                 .get_component<game::RandomBonus>();
  EXPECT_FLOAT_EQ(b.LeafChance, 55);
  EXPECT_FLOAT_EQ(b.MagnetChance, 12);
  EXPECT_FLOAT_EQ(b.X2Chance, 10);  // level 0 from the field's default
}

TEST(BonusSpawn, PlacesAtMostOneBonusInTheChainsOrder) {
  GameWorld w;
  w.prefs().set<int>(game::keys::LeafUpgrades, 6);  // 40 % leaf, then 10 % magnet, then 10 % double reward
  const char* point = R"({"name": "BonusSpawn", "components": [{"type": "RandomBonus", "Leaf": "Platform",
    "Magnet": "Ground", "X2": "JumpPorohy"}]})";
  constexpr int times = 4000;
  const auto many = spawn_many(w, point, times);
  EXPECT_EQ(many.count("BonusSpawn"), 0u);
  int total = 0;
  for (const auto& [name, k] : many) total += k;
  EXPECT_LE(total, times);
  EXPECT_NEAR(many.at("Platform") / double(times), 0.40, 0.025);
  EXPECT_NEAR(many.at("Ground") / double(times), 0.06, 0.015);
  EXPECT_NEAR(many.at("JumpPorohy") / double(times), 0.054, 0.015);
  EXPECT_NEAR((times - total) / double(times), 0.486, 0.025);  // nothing at all
}

}  // namespace
