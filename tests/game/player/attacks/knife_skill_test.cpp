// The knife skill: locked without the tenth damage tier; once bought, the knives whirl for 3 s and
// the button stays greyed for 15 s more; the hero's rotation lock is off while the knives are out.
#include <gtest/gtest.h>

#include "game/player/attacks/AlphaSkill.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/player/attacks/attack_scene.hpp"

namespace {

using attacktest::AttackScene;
using eng::Key;

class KnifeSkillLocked : public ::testing::TestWithParam<float> {};

TEST_P(KnifeSkillLocked, ButtonHiddenAndInertWithoutTheTenthDamageTier) {
  AttackScene w;
  if (GetParam() >= 0) w.prefs().set<float>(game::keys::DamageTiers.key(10), GetParam());
  w.prefs().set<float>(game::keys::DamageTiers.key(9), 1);  // a lower tier unlocks nothing
  w.load();
  w.start_run();
  auto& skill = w.get<game::AlphaSkill>("Character");
  EXPECT_EQ(skill.useallowed, 0.f);
  EXPECT_FALSE(w.shown("Canvas/Skill"));
  w.tap(Key::q);
  skill.SkillOn();  // not even a direct call starts a locked skill
  w.frame();
  EXPECT_FALSE(w.shown("Character/Knives"));
  EXPECT_EQ(skill.pushed, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Table, KnifeSkillLocked, ::testing::Values(-1.f, 0.f, 2.f, 0.999f));

class KnifeSkill : public ::testing::Test {
 protected:
  void SetUp() override {
    w.prefs().set<float>(game::keys::DamageTiers.key(10), 1);
    w.load();
    skill = &w.get<game::AlphaSkill>("Character");
    button = &w.get<eng::Button>("Canvas/Skill");
  }
  AttackScene w;
  game::AlphaSkill* skill = nullptr;
  eng::Button* button = nullptr;
};

TEST_F(KnifeSkill, UnlockedButtonShowsOnceTheRunStarts) {
  EXPECT_EQ(skill->useallowed, 1.f);
  EXPECT_FALSE(w.shown("Canvas/Skill")) << "not on the opening menu";
  w.start_run();
  EXPECT_TRUE(w.shown("Canvas/Skill"));
  EXPECT_TRUE(w.shown("Canvas/Skill/Icon"));
  EXPECT_TRUE(button->interactable());
}

// Seconds after the key press, and what holds then.
struct Moment {
  double at;
  bool knives;
  bool ready;  // pushed 0, the button interactable and its picture shown
};

TEST_F(KnifeSkill, KnivesForThreeSecondsThenFifteenOfCooldown) {
  w.start_run();
  const double pressed = w.now() + attacktest::frame_seconds;
  w.tap(Key::q);
  const Moment timeline[] = {
      {0.1, true, false}, {2.9, true, false}, {3.1, false, false}, {17.9, false, false}, {18.1, false, true}};
  for (const Moment& m : timeline) {
    while (w.now() < pressed + m.at) w.frame();
    EXPECT_EQ(w.shown("Character/Knives"), m.knives) << "at " << m.at << " s";
    EXPECT_EQ(skill->pushed, m.ready ? 0.f : 1.f) << "at " << m.at << " s";
    EXPECT_EQ(button->interactable(), m.ready) << "at " << m.at << " s";
    EXPECT_EQ(w.shown("Canvas/Skill/Icon"), m.ready) << "at " << m.at << " s";
    EXPECT_EQ(w.body->constraints(), m.knives ? eng::Constraints::none : eng::Constraints::freeze_rotation)
        << "at " << m.at << " s";
  }
}

TEST_F(KnifeSkill, TheKeyDoesNothingWhileTheButtonIsGreyed) {
  w.start_run();
  w.tap(Key::q);
  w.run(3.5);
  ASSERT_FALSE(w.shown("Character/Knives"));
  w.tap(Key::q);
  w.run(0.1);
  EXPECT_FALSE(w.shown("Character/Knives")) << "still cooling down";
  skill->SkillOn();
  w.frame();
  EXPECT_FALSE(w.shown("Character/Knives")) << "a direct call does not cut the cooldown short";
}

TEST_F(KnifeSkill, ItsButtonGoesWithTheHero) {
  w.start_run();
  ASSERT_TRUE(w.shown("Canvas/Skill"));
  w.scene().destroy(*w.hero);
  w.frame();
  EXPECT_FALSE(w.shown("Canvas/Skill"));
}

TEST_F(KnifeSkill, TheHeroStandsUpAgainAfterEachPhysicsStep) {
  w.start_run();
  skill->SkillOn();
  EXPECT_NEAR(w.hero->rotation(), -4.337f, 0.001) << "tilted at once";
  w.frame();
  EXPECT_NEAR(w.hero->rotation(), 0.f, 0.001) << "the controller stands it up";
}

}  // namespace
