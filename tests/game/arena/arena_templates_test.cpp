// The arena scene's enemies: every field of its spawner names a template, and each copy is an
// enemy with health that goes for the hero, looks unlike the others, and can be beaten.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/template.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/ArenaSpawner.hpp"
#include "game/combat/Chaser.hpp"
#include "tests/game/game_world.hpp"

namespace {

TEST(ArenaTemplates, EveryEnemyOfTheSpawnerIsSetAndIsAnEnemyThatCanBeBeaten) {
  gametest::GameWorld w(0.02);
  w.engine->load_scene("Arena");
  w.frame();
  auto& spawner = w.get<game::ArenaSpawner>("Spawner");
  std::set<std::string> looks;
  const auto& fields = spawner.class_info().fields;
  for (const eng::FieldInfo& f : fields) {
    if (f.type != "template") continue;
    nlohmann::json value;
    f.dump(spawner, value);
    ASSERT_TRUE(value.is_string()) << f.name << " is not set";
    eng::GameObject& copy =
        w.scene().instantiate(w.engine->content().template_named(value.get<std::string>()), {0, 60});
    EXPECT_EQ(copy.tag(), "Enemy") << f.name;
    EXPECT_EQ(copy.layer(), w.layer("Enemy")) << f.name;
    game::Chaser* enemy = nullptr;
    for (const auto& c : copy.components())
      if ((enemy = dynamic_cast<game::Chaser*>(c.get()))) break;
    ASSERT_NE(enemy, nullptr) << f.name << " has no chaser";
    EXPECT_EQ(enemy->target.get(), &w.find("Character")) << f.name;
    EXPECT_GT(enemy->maxhealth, 0) << f.name;
    EXPECT_EQ(enemy->currenthealth, enemy->maxhealth) << f.name;
    // The hero's health runs from 0 to 1: one touch takes a bite, never all of it.
    EXPECT_GT(enemy->damage, 0) << f.name;
    EXPECT_LT(enemy->damage, 0.25f) << f.name;
    auto* look = copy.get_component<eng::SpriteRenderer>();
    ASSERT_NE(look, nullptr) << f.name;
    EXPECT_TRUE(looks.insert(look->sprite.name).second) << f.name << " looks like another enemy";
    // Beaten: at 0 health it drops out of play.
    enemy->ChangeHealth(-100000);
    w.frame();
    EXPECT_FALSE(copy.active_self()) << f.name;
  }
  EXPECT_EQ(looks.size(), 29u);
}

}  // namespace
