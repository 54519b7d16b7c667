// The course carries the mobs and gadgets: each appears in some section of the pools, so a run
// meets them, and the sections of both pools load with no error.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/data/content.hpp"
#include "engine/data/scene_loader.hpp"
#include "game/world/course/LowLvlSpawner.hpp"
#include "tests/game/game_world.hpp"

namespace {

// Gathers the class names on the prototypes of both pools into one set, then looks up a fixed list
// in it, so a class passes if a single section of either pool carries it.
TEST(CoursePlacement, EveryMobGadgetAndEnemyAppearsInAPooledSection) {
  gametest::GameWorld w;
  auto& spawner = *w.spawn_template("SectionSpawner").get_component<game::LowLvlSpawner>();
  std::set<std::string> classes;
  // Walks the whole tree, since a mob may sit several levels below a section's root; it is a
  // std::function because the lambda calls itself.
  std::function<void(const eng::GameObject&)> collect = [&](const eng::GameObject& o) {
    for (const auto& c : o.components()) classes.insert(c->class_info().name);
    for (const eng::GameObject* ch : o.children()) collect(*ch);
  };
  // Only the first 20 candidates of a pool are looked at; an index with no template is skipped.
  for (int pool : {1, 2})
    for (int k = 0; k < 20; ++k)
      if (const eng::Template* t = spawner.candidate(pool, k)) {
        SCOPED_TRACE(t->name);
        try {
          // A section that fails to load adds a failure and the loop goes on, but classes found
          // only there are then also reported missing below.
          collect(*eng::prototype_of(*w.engine, *t).root);
        } catch (const eng::DataError& e) {
          ADD_FAILURE() << e.what();
        }
      }
  for (const char* c : {"SpringScript",     "Slower",
                        "PlatformScript",   "PassThrought",
                        "MoovingPlatform",  "BecomeStableInTime",
                        "FliesCloud",       "ENEMY",
                        "Enemy2",           "EnemyJump",
                        "MobAttackAnim",    "JumpTriggerForEnemyOnPlayer",
                        "MobGroundChecker", "ChangeBackGroundToDark",
                        "CloudFollow",      "Enemy1",
                        "Enemylvl2",        "Enemylvl3",
                        "CopyAppear",       "DungeonLoader"})
    EXPECT_TRUE(classes.count(c)) << c << " is in no section of the pools";
}

}  // namespace
