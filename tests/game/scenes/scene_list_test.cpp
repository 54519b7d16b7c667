// The game's scene list: every scene the game changes to by name is listed, the build indices the
// loaders use have their roles, and every listed scene loads.
#include <gtest/gtest.h>

#include <set>

#include "engine/data/scene_job.hpp"
#include "game/progress/vocabulary.hpp"
#include "tests/game/game_world.hpp"

namespace {

TEST(SceneList, ListsEverySceneNameAndTheRolesOfTheLoadersIndices) {
  gametest::GameWorld w;
  const eng::SceneList& list = w.engine->scene_list();
  namespace s = game::scenes;
  for (std::string_view name : {s::Game, s::Game1, s::MainShop, s::Stats, s::Menu, s::Speed, s::HPShop, s::RegenShop,
                                s::ResistShop, s::DamageShop, s::dShop})
    EXPECT_GE(list.index_of(std::string(name)), 0) << name;
  ASSERT_TRUE(list.scene_of(s::Tutorial));
  EXPECT_EQ(*list.scene_of(s::Tutorial), "Tutorial");
  ASSERT_TRUE(list.scene_of(s::Shop));
  EXPECT_EQ(*list.scene_of(s::Shop), s::MainShop);
  ASSERT_TRUE(list.scene_of(s::StatsAfterRun) && list.scene_of(s::StatsFromLevel60));
  EXPECT_NE(*list.scene_of(s::StatsAfterRun), *list.scene_of(s::StatsFromLevel60)) << "two stats screens";
  ASSERT_TRUE(list.scene_of(s::Index1));
  // The scenes shipped with the menu (the tutorial comes with the run screen and has its own tests).
  for (const auto& e : list.entries()) {
    if (e.scene != "Tutorial") {
      EXPECT_TRUE(w.engine->content().has_scene(e.scene)) << e.index << " " << e.scene << " has no file";
    }
  }
}

}  // namespace
