// The section spawner in a run world: the hero's touch places the next section at the spawner,
// counts it in the level manager, switches pools after thirty sections and removes the spawner;
// anything else touching it places nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider2d.hpp"
#include "game/world/chase/Avalanche.hpp"
#include "game/world/chase/LvlManager.hpp"
#include "game/world/course/LowLvlSpawner.hpp"
#include "tests/game/game_world.hpp"

namespace {

class SpawnerWorld : public gametest::GameWorld {
 public:
  explicit SpawnerWorld(int counted) {
    // Chances 0: candidate 20 every time, "Platform" from the first pool and "Ground" from the second.
    spawn(gametest::hero_world());
    spawn(R"([{"name": "Avalanche", "components": [{"type": "Avalanche", "speed": 100}]},
              {"name": "LvlManager", "tag": "LvlManager", "components": [
                {"type": "LvlManager", "Avalanche": "Avalanche", "LvlsSpawned": )" +
          std::to_string(counted) + "}]}]");
    manager = &get<game::LvlManager>("LvlManager");
    hero = find("Character").get_component<eng::BoxCollider2D>();
  }

  game::LowLvlSpawner& new_spawner(float x) {
    eng::GameObject& o = spawn(R"({"name": "Spawner", "layer": "Trigger", "position": [)" + std::to_string(x) +
                               R"(, 0], "components": [{"type": "BoxCollider2D", "size": [8, 400], "is_trigger": true},
      {"type": "LowLvlSpawner", "LowLvlSpawnChance": 0, "MiddleLvlSpawnChance": 0,
       "Lvl_1_20": "Platform", "Lvl_2_20": "Ground"}]})");
    frame();  // its later creation step reads the manager
    return *o.get_component<game::LowLvlSpawner>();
  }

  int count(const std::string& name) const {
    int n = 0;
    for (const auto& o : engine->scene()->objects()) n += o->name() == name && !o->removal_pending();
    return n;
  }

  game::LvlManager* manager;
  eng::BoxCollider2D* hero;
};

TEST(SectionSpawner, TheThirtiethSectionStillComesFromTheFirstPool) {
  // Count before the spawn → pool, and the count after.
  struct Case {
    int before;
    const char* placed;
  };
  for (const Case& c :
       {Case{0, "Platform"}, Case{28, "Platform"}, Case{29, "Platform"}, Case{30, "Ground"}, Case{31, "Ground"}}) {
    SCOPED_TRACE(c.before);
    SpawnerWorld w(c.before);
    const int grounds = w.count("Ground"), platforms = w.count("Platform");
    game::LowLvlSpawner& s = w.new_spawner(500);
    EXPECT_EQ(s.LvlsSpawned, c.before);
    EXPECT_EQ(s.LvlManager.get(), w.manager);
    s.on_trigger_enter(*w.hero);
    EXPECT_EQ(w.count("Platform") - platforms + w.count("Ground") - grounds, 1);
    EXPECT_EQ(w.count(c.placed) - (std::string(c.placed) == "Ground" ? grounds : platforms), 1);
    EXPECT_EQ(w.manager->LvlsSpawned, c.before + 1);
    EXPECT_EQ(s.LvlsSpawned, c.before + 1);
    w.frame();
    EXPECT_EQ(w.scene().find("Spawner"), nullptr) << "the spawner removes itself";
  }
}

TEST(SectionSpawner, PlacesTheSectionAtItsOwnPositionAndTellsTheManager) {
  SpawnerWorld w(29);
  game::LowLvlSpawner& s = w.new_spawner(750);
  s.object().set_position({750, 12});
  s.on_trigger_enter(*w.hero);
  eng::GameObject* placed = nullptr;
  for (const auto& o : w.scene().objects())
    if (o->name() == "Platform") placed = o.get();
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->position().x, 750);
  EXPECT_FLOAT_EQ(placed->position().y, 12);
  EXPECT_FLOAT_EQ(placed->rotation(), 0);
  // The thirtieth section: the level manager speeds the avalanche up.
  EXPECT_FLOAT_EQ(w.get<game::Avalanche>("Avalanche").speed, 130);
}

TEST(SectionSpawner, AContactWithoutHealthNeverSpawns) {
  SpawnerWorld w(3);
  eng::GameObject& crate = w.spawn(R"({"name": "Crate", "tag": "Player", "components": [
    {"type": "BoxCollider2D", "size": [10, 10]}]})");
  game::LowLvlSpawner& s = w.new_spawner(500);
  const int platforms = w.count("Platform");
  for (int i = 0; i < 50; ++i) s.on_trigger_enter(*crate.get_component<eng::BoxCollider2D>());
  EXPECT_EQ(w.count("Platform"), platforms);
  EXPECT_EQ(w.manager->LvlsSpawned, 3);
  w.frame();
  EXPECT_NE(w.scene().find("Spawner"), nullptr);
}

TEST(SectionSpawner, TheHeroRunningThroughSpawnsOnceEvenTouchingWithBothColliders) {
  SpawnerWorld w(0);
  game::LowLvlSpawner& s = w.new_spawner(60);
  const int platforms = w.count("Platform");
  s.on_trigger_enter(*w.hero);
  s.on_trigger_enter(*w.hero);  // a second collider of the hero in the same step
  EXPECT_EQ(w.count("Platform"), platforms + 1);
  EXPECT_EQ(w.manager->LvlsSpawned, 1);
  // Through the physics: the hero moved onto the spawner's trigger.
  game::LowLvlSpawner& next = w.new_spawner(300);
  w.find("Character").set_position({300, 20.5f});
  w.run(0.1);
  EXPECT_EQ(w.manager->LvlsSpawned, 2);
  EXPECT_EQ(w.count("Platform"), platforms + 2);
  (void)next;
}

}  // namespace
