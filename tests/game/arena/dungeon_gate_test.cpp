// The arena's gate in the course: the hero running into it loads the arena, once; anything else
// passes through.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/arena/DungeonLoader.hpp"
#include "game/scenes/SceneLoaderOLD.hpp"
#include "tests/game/game_world.hpp"

namespace {

// One row gives the tag put on the hero object and whether touching the gate with that tag has to
// load the arena.
struct GateCase {
  const char* tag;
  bool loads;
};
class DungeonGate : public ::testing::TestWithParam<GateCase> {};

// The same hero body walks into the gate in every row and only its tag differs, so the tag alone
// decides the outcome. The row with "Player's Dash" shows that a tag merely starting with "Player"
// is not enough.
TEST_P(DungeonGate, OnlyTheHeroEntersTheArena) {
  gametest::GameWorld w(0.02);
  w.spawn(gametest::hero_world());
  w.find("Character").set_tag(GetParam().tag);
  w.run(0.5);  // standing on the ground
  eng::GameObject& gate = w.scene().instantiate(w.engine->content().template_named("DungeonGate"), {40, 0});
  // Walk into it.
  w.get<eng::Rigidbody2D>("Character").set_velocity({120, 0});
  // The wait ends as soon as the arena is the current scene. A tag that must not load it uses up
  // the full 3 seconds, which gives a wrong load time to show.
  w.run_until([&] { return w.scene().name() == "Arena"; }, 3);
  EXPECT_EQ(w.scene().name() == "Arena", GetParam().loads) << GetParam().tag;
  // The gate and the hero belong to the scene they were created in, so they are looked at only
  // when no load is expected.
  if (!GetParam().loads) {
    EXPECT_GT(w.find("Character").position().x, 80) << "it went through the gate";
    EXPECT_FALSE(gate.get_component<game::DungeonLoader>()->entered());
  }
}

INSTANTIATE_TEST_SUITE_P(Tags, DungeonGate,
                         ::testing::Values(GateCase{"Player", true}, GateCase{"Enemy", false},
                                           GateCase{"Player's Dash", false}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name, so "Player's Dash" becomes "PlayersDash". The cast
                           // is needed because isalnum is undefined for negative char values.
                           std::string n = info.param.tag;
                           std::erase_if(n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return n;
                         });

TEST(DungeonGateLoader, ShowsTheRunsLoadingScreenAndLoadsOnceForTwoTouches) {
  gametest::GameWorld w(0.02);
  w.spawn(R"([{"name": "Canvas", "tag": "Canvas", "components": [{"type": "SceneLoaderOLD",
                "loadingScreen": "Canvas/LoadingScreen"}],
              "children": [{"name": "LoadingScreen", "active": false}]}])");
  w.spawn(gametest::hero_world());
  // The gate starts 300 units along, away from the hero, so its loader can be checked before the
  // first touch.
  eng::GameObject& gate = w.scene().instantiate(w.engine->content().template_named("DungeonGate"), {300, 0});
  w.frame();
  auto* own = gate.get_component<game::SceneLoaderOLD>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->loadingScreen.get(), &w.find("Canvas/LoadingScreen"));
  // Two touches (the hero leaves and comes back) start one load.
  gate.set_position(w.find("Character").position());
  w.frame();
  ASSERT_TRUE(gate.get_component<game::DungeonLoader>()->entered());
  EXPECT_TRUE(w.find("Canvas/LoadingScreen").active_self());
  // The count is taken while the first load is under way. The second touch must not raise it, but
  // a routine may end in the meantime, hence "at most" instead of "equal" below.
  const size_t routines = w.scene().running_routines();
  gate.set_position({300, 0});
  w.frame();
  gate.set_position(w.find("Character").position());
  w.frame();
  EXPECT_LE(w.scene().running_routines(), routines);
  w.run_until([&] { return w.scene().name() == "Arena"; }, 5);
  EXPECT_EQ(w.scene().name(), "Arena");
}

}  // namespace
