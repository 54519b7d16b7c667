// A fight in the run scene as shipped: the hero's own leaves, thrown by its cast, kill a beetle
// ahead with the damage tiers bought; the attack layer passes through the hero and trigger areas
// and meets enemies.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/run/Damage.hpp"
#include "tests/support/scene_world.hpp"

namespace {

TEST(AttackLayer, MeetsEnemiesAndGroundAndPassesThroughTheHeroAndItsOwn) {
  eng::EngineOptions o;
  o.content_dir = VOSKARI_CONTENT_DIR;
  eng::Runtime e(o);
  const eng::PhysicsSettings& s = e.physics_settings();
  const int attack = s.layer("PlayerAttack");
  struct Pair {
    const char* other;
    bool meets;
  };
  for (const Pair& p :
       {Pair{"Enemy", true}, Pair{"Ground", true}, Pair{"Player", false}, Pair{"ImmunePlayer", false},
        Pair{"Pickup", false}, Pair{"Magnet", false}, Pair{"Effect", false}, Pair{"PlayerAttack", false}})
    EXPECT_EQ(s.collides(attack, s.layer(p.other)), p.meets) << "PlayerAttack / " << p.other;
}

TEST(RunSceneFight, TheHerosLeavesKillABeetleAhead) {
  testsupport::SceneWorld w;
  eng::Engine& e = *w.engine;
  for (int t = 1; t <= 3; ++t) e.prefs().set(game::keys::DamageTiers.key(t), 1);  // 12 a hit
  eng::Scene& s = w.load("Game");
  eng::GameObject* hero = s.find("Character");
  ASSERT_NE(hero, nullptr);
  eng::Component* cast = hero->get_component("ProjectilePlayersCast");
  ASSERT_NE(cast, nullptr);
  const eng::OperationInfo* throw_leaf = cast->class_info().operation("AttackSpawn");
  ASSERT_NE(throw_leaf, nullptr);

  eng::GameObject& beetle = s.instantiate(e.content().template_named("Enemy1"), hero->position() + eng::Vec2{200, 10});
  auto* foe = beetle.get_component<game::Enemy1>();
  const float full = foe->maxhealth;
  ASSERT_GT(full, 12) << "more than one leaf to kill";
  for (int i = 0; i < 25; ++i) e.frame(0.02);  // it lands and turns to the hero

  int thrown = 0;
  for (int step = 0; step < 150 && beetle.active_self(); ++step) {
    if (step % 15 == 0) {
      throw_leaf->call(*cast);
      ++thrown;
    }
    e.frame(0.02);
  }
  EXPECT_FALSE(beetle.active_self()) << "killed by " << thrown << " leaves";
  EXPECT_FLOAT_EQ(foe->currenthealth, full) << "refilled for reuse";
  EXPECT_FLOAT_EQ(hero->get_component<game::Damage>()->currenthealth, 1) << "the hero kept its distance";
}

}  // namespace
