// Casts and the knife skill on an object of their own, as another scene may place them: once the
// hero is removed they hold no reference to it, hide their buttons and do nothing when pressed,
// and the delayed steps of a cast or skill already under way find nothing to touch.
#include <gtest/gtest.h>

#include "game/player/attacks/AlphaSkill.hpp"
#include "game/player/attacks/ProjectilePlayersCast.hpp"
#include "game/player/attacks/ProjectilePlayersCastFromAir.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;

class RemovedHero : public ::testing::Test {
 protected:
  void SetUp() override {
    w.prefs().set<float>(game::keys::DamageTiers.key(10), 1);
    w.build_standing();
    w.spawn(R"([
      {"name": "Controls", "children": [
        {"name": "Up"}, {"name": "UpDisabled", "active": false},
        {"name": "Cast", "active": false}, {"name": "CastAir", "active": false},
        {"name": "Skill", "components": [{"type": "Button"}], "children": [{"name": "Icon"}]}]},
      {"name": "Casts", "components": [
        {"type": "ProjectilePlayersCast", "Projectile": "LeafProjectile", "ProjectileCastButton": "Controls/Cast",
         "SpawnPoint": "Character/CeilingCheck", "JumpButton": "Controls/Up", "DisabledJumpButton": "Controls/UpDisabled"},
        {"type": "ProjectilePlayersCastFromAir", "ProjectileFromAir": "LeafProjectileAir", "ParticlesFromLeg": "LeafDust",
         "ProjectileCastFromAirButton": "Controls/CastAir", "SpawnPoint": "Character/CeilingCheck"},
        {"type": "AlphaSkill", "rb": "Character", "GrassHopper": "Character", "Knives": "Character/Magnit",
         "SkillButton": "Controls/Skill", "SkillButtonimg": "Controls/Skill/Icon", "SkillButtonSame": "Controls/Skill"}]}
    ])");
    cast = &w.get<game::ProjectilePlayersCast>("Casts");
    air = &w.get<game::ProjectilePlayersCastFromAir>("Casts");
    skill = &w.get<game::AlphaSkill>("Casts");
    w.start_running();
    w.run(0.2);
  }
  int leaves() {
    int n = 0;
    for (const auto& o : w.scene().objects()) n += o->name() == "LeafProjectile" || o->name() == "LeafProjectileAir";
    return n;
  }
  HeroWorld w;
  game::ProjectilePlayersCast* cast = nullptr;
  game::ProjectilePlayersCastFromAir* air = nullptr;
  game::AlphaSkill* skill = nullptr;
};

TEST_F(RemovedHero, CastsAndSkillWorkWhileTheHeroIsThere) {
  EXPECT_EQ(cast->rb.get(), w.body);
  EXPECT_TRUE(w.shown("Controls/Cast"));
  cast->AttackActivator();
  skill->SkillOn();
  w.run(0.3);
  EXPECT_EQ(leaves(), 1);
  EXPECT_TRUE(w.shown("Character/Magnit")) << "the skill's object is shown";
}

TEST_F(RemovedHero, ACastOrSkillUnderWayFindsNothingOnceTheHeroGoes) {
  cast->AttackActivator();
  skill->SkillOn();
  w.frame();  // the cast starts: its spawn, release and the skill's stop are pending
  w.scene().destroy(*w.hero);
  w.run(4);  // every pending step comes due with the hero gone
  EXPECT_EQ(leaves(), 0) << "nothing thrown from a hero that is gone";
  EXPECT_FALSE(cast->rb);
  EXPECT_FALSE(skill->rb);
  EXPECT_FALSE(skill->GrassHopper);
  EXPECT_EQ(cast->hero(), nullptr);
}

TEST_F(RemovedHero, PressesDoNothingAndTheButtonsGo) {
  w.scene().destroy(*w.hero);
  w.frame();
  cast->AttackActivator();
  air->AttackActivator();
  skill->SkillOn();
  w.run(0.6);
  EXPECT_EQ(leaves(), 0);
  EXPECT_FALSE(w.shown("Controls/Cast"));
  EXPECT_FALSE(w.shown("Controls/CastAir"));
  EXPECT_FALSE(w.shown("Controls/Skill"));
  EXPECT_TRUE(cast->ProjectileCastAllow) << "no cast started";
}

}  // namespace
