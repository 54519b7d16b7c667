// The enemies as the content ships them: each template stands on the ground, finds the hero by
// itself, shows its bar only when hurt and leaves a puff when it dies; the copy encounter closes
// behind the hero, lets the copy out and sends it away at the far end.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/Enemylvl2.hpp"
#include "game/combat/Enemylvl3.hpp"
#include "game/combat/GrDamage.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/combat/combat_world.hpp"

namespace {

using combattest::CombatWorld;

game::Chaser* chaser_on(eng::GameObject& o) {
  if (auto* c = o.get_component<game::Enemy1>()) return c;
  if (auto* c = o.get_component<game::Enemylvl2>()) return c;
  return o.get_component<game::Enemylvl3>();
}

TEST(EnemyTemplates, EachStandsChasesShowsItsBarWhenHurtAndDiesWithAPuff) {
  for (const char* name : {"Enemy1", "Enemylvl2", "Enemylvl3"}) {
    CombatWorld w;
    w.build(0);
    eng::GameObject& e = w.place(name, {300, 40});
    game::Chaser* foe = chaser_on(e);
    ASSERT_NE(foe, nullptr) << name;
    w.run(0.5);
    EXPECT_EQ(foe->target.get(), w.hero) << name << " found the hero";
    EXPECT_LT(e.position().x, 300 - 10) << name << " chases";
    EXPECT_GT(foe->maxhealth, 0) << name;
    EXPECT_FALSE(foe->healthBar1->active_self()) << name << ": full health, no bar";
    EXPECT_EQ(e.tag(), "Enemy1") << name << ": death zones send it back";

    ASSERT_TRUE(foe->hitSound) << name;
    EXPECT_FALSE(foe->hitSound->is_playing()) << name << ": quiet until hit";
    foe->ChangeHealth(-4);
    EXPECT_TRUE(foe->hitSound->is_playing()) << name << ": a hit that takes health sounds";
    w.frame();
    EXPECT_TRUE(foe->healthBar1->active_self()) << name << ": hurt, bar shown";
    EXPECT_EQ(foe->healthBar1->rotation(), 0) << name << ": the bar stays level";
    EXPECT_GT(foe->healthBar1->lossy_scale().x, 0) << name << ": and reads left to right";

    foe->ChangeHealth(-100000);
    w.frame();
    EXPECT_FALSE(e.active_self()) << name;
    bool puff = false;
    for (const auto& o : w.scene().objects()) puff = puff || o->name() == "EnemyPoof";
    EXPECT_TRUE(puff) << name << " left a puff";
  }
}

// Enemies come with their sections, after the scene's sounds were switched by the saved mute.
TEST(EnemyTemplates, AHitSoundsOnlyWhileTheSoundsAreNotMuted) {
  for (const char* name : {"Enemy1", "Enemylvl2", "Enemylvl3"})
    for (bool muted : {false, true}) {
      SCOPED_TRACE(std::string(name) + (muted ? ", muted" : ", not muted"));
      CombatWorld w;
      if (muted) w.prefs().set<int>(game::keys::MuteSound, 1);
      w.build(0);
      game::Chaser* foe = chaser_on(w.place(name, {300, 40}));
      w.run(0.2);
      foe->ChangeHealth(-4);
      ASSERT_TRUE(foe->hitSound);
      EXPECT_EQ(foe->hitSound->is_playing(), !muted);
    }
}

TEST(EnemyTemplates, OnlyTheSecondLevelShieldIsReal) {
  for (const char* name : {"Enemylvl2", "Enemylvl3"}) {
    CombatWorld w;
    w.build(0);
    combattest::buy(w.prefs(), game::keys::DamageTiers, 1);
    eng::GameObject& e = w.place(name, {w.hero->position().x + 22, 22});
    auto* foe = static_cast<game::ShieldedChaser*>(chaser_on(e));
    w.run(1.2);  // the hero stands within shield range
    ASSERT_TRUE(foe->shield->active_self()) << name;
    const float before = foe->currenthealth;
    eng::GameObject& a = w.attack(name == std::string("Enemylvl2") ? "GrassWeaponKnife" : "GrassWeaponShield", true,
                                  {-80, e.position().y});
    w.fly(a, 500, 0.3);
    EXPECT_LE(foe->currenthealth, before) << name;
    if (name == std::string("Enemylvl2"))
      EXPECT_GE(foe->currenthealth, before - 1) << "blocked (at most a regeneration tick changed)";
    else
      EXPECT_LT(foe->currenthealth, before - 3) << "the shield is only for show";
  }
}

TEST(CopyEncounter, ClosesBehindTheHeroLetsTheCopyOutAndSendsItAwayAtTheEnd) {
  CombatWorld w;
  w.build(0);
  w.place("CopyEncounter", {100, 0});
  eng::GameObject& copy = w.find("CopyEncounter/Copy");
  eng::GameObject& thorns = w.find("CopyEncounter/Thorns");
  eng::GameObject& mirror = w.find("CopyEncounter/Mirror");
  auto* entry = w.find("CopyEncounter/Entry").get_component<eng::BoxCollider2D>();
  ASSERT_FALSE(copy.active_self());
  ASSERT_FALSE(thorns.active_self());
  ASSERT_TRUE(mirror.active_self());

  w.start_running();
  w.run_until([&] { return copy.active_self(); }, 2);
  EXPECT_TRUE(copy.active_self()) << "the copy steps out";
  EXPECT_TRUE(thorns.active_self()) << "the way back closes";
  EXPECT_FALSE(mirror.active_self()) << "the mirror it came from is gone";
  EXPECT_FALSE(entry->enabled()) << "the entry fires once";

  // The copy runs against the hero's axis: toward the hero. With no damage tier it hurts nothing.
  const float x0 = copy.position().x;
  w.run(0.5);
  EXPECT_LT(copy.position().x, x0);
  EXPECT_FLOAT_EQ(w.health->currenthealth, 1);
  EXPECT_FLOAT_EQ(copy.get_component<game::GrDamage>()->maxhealth, 100);

  // With no tier to hurt it the hero shoves the lighter copy back to the far end, where it goes.
  w.run_until([&] { return !copy.active_self(); }, 10);
  EXPECT_FALSE(copy.active_self()) << "sent away";
  EXPECT_GT(w.hero->position().x, w.find("CopyEncounter/Exit").position().x - 20) << "by the hero reaching the end";
  EXPECT_FLOAT_EQ(w.health->currenthealth, 1);
}

// A player who neither jumps nor attacks is never held in the encounter: the copy runs faster with
// every speed tier, but the heavier hero still shoves it back to the far end, where it goes.
TEST(CopyEncounter, AHeroThatOnlyRunsShovesTheCopyOutWhateverItsSpeed) {
  for (int tiers : {0, 10, 25}) {
    SCOPED_TRACE(std::to_string(tiers) + " speed tiers");
    CombatWorld w;
    w.build(0);
    combattest::buy(w.prefs(), game::keys::SpeedTiers, tiers);
    w.place("CopyEncounter", {100, 0});
    eng::GameObject& copy = w.find("CopyEncounter/Copy");
    const float exit = w.find("CopyEncounter/Exit").position().x;
    w.start_running();
    const double t = w.run_until([&] { return w.hero->position().x > exit + 20; }, 20);
    EXPECT_GE(t, 0) << "held at x = " << w.hero->position().x << ", the copy at " << copy.position().x;
    EXPECT_FALSE(copy.active_self()) << "sent away";
    EXPECT_FLOAT_EQ(w.health->currenthealth, 1);
  }
}

TEST(CopyEncounter, TheCopyHitsAsHardAsTheHerosDamageTiers) {
  struct Case {
    int tiers;
    float hero_after;  // the hero's health runs from 0 to 1: any tier is a killing blow
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0.01f}}) {
    CombatWorld w;
    w.build(0);
    combattest::buy(w.prefs(), game::keys::DamageTiers, c.tiers);
    eng::GameObject& copy = w.place("EnemyCopy", {120, 22});
    w.start_running();
    w.run(1);
    EXPECT_FLOAT_EQ(w.health->currenthealth, c.hero_after) << c.tiers << " tiers";
    EXPECT_TRUE(copy.active_self());
  }
}

}  // namespace
