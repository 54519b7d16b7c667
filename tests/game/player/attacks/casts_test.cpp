// The ground and air casts on the run scene: their buttons follow the hero's footing, a press is
// remembered briefly and the cooldown drops the rest, the ground cast stands the hero still and
// greys the jump, and the leaves (or the bought fireball) appear when the throw says.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/render/animator.hpp"
#include "game/player/attacks/ProjectilePlayersCast.hpp"
#include "game/player/attacks/ProjectilePlayersCastFromAir.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/player/attacks/attack_scene.hpp"

namespace {

using attacktest::AttackScene;
using eng::Key;

class Casts : public ::testing::Test {
 protected:
  void SetUp() override {
    w.load();
    w.start_run();
    ASSERT_TRUE(w.pc->m_Grounded);
  }
  // Up in the air without the jump button (which a ground cast greys).
  void leave_ground() {
    w.pc->LowJump();
    ASSERT_GE(w.run_until_airborne(), 0) << "the hero never left the ground";
  }
  AttackScene w;
};

TEST(CastButtons, StayHiddenOnTheOpeningMenu) {
  AttackScene w;
  w.load();
  EXPECT_FALSE(w.shown("Canvas/Cast"));
  EXPECT_FALSE(w.shown("Canvas/CastAir"));
  w.tap(Key::f);
  w.run(0.5);
  EXPECT_EQ(w.spawned("LeafProjectile"), 0) << "the key is dead while its button is hidden";
}

TEST_F(Casts, ButtonsFollowTheHerosFooting) {
  EXPECT_TRUE(w.shown("Canvas/Cast"));
  EXPECT_FALSE(w.shown("Canvas/CastAir"));
  w.engine->input().key_event(Key::space, true);
  w.frame();
  w.engine->input().key_event(Key::space, false);
  // From the first frame off the ground the air cast's button replaces the ground cast's.
  ASSERT_GE(w.run_until_airborne(), 0);
  EXPECT_FALSE(w.shown("Canvas/Cast"));
  EXPECT_TRUE(w.shown("Canvas/CastAir"));
  ASSERT_GE(w.run_until_grounded(), 0);
  EXPECT_TRUE(w.shown("Canvas/Cast"));
  EXPECT_FALSE(w.shown("Canvas/CastAir"));
}

TEST_F(Casts, ButtonsGoWhenTheHeroDoes) {
  ASSERT_TRUE(w.shown("Canvas/Cast"));
  w.hero->set_active(false);
  w.frame();
  EXPECT_FALSE(w.shown("Canvas/Cast")) << "the hero put away";
  EXPECT_FALSE(w.shown("Canvas/CastAir"));
  w.hero->set_active(true);
  w.run(0.1);
  EXPECT_TRUE(w.shown("Canvas/Cast")) << "back with the hero";
  w.scene().destroy(*w.hero);
  w.frame();
  EXPECT_FALSE(w.shown("Canvas/Cast")) << "the hero removed";
  EXPECT_FALSE(w.shown("Canvas/CastAir"));
  w.tap(Key::f);
  w.tap(Key::e);
  w.run(0.5);
  EXPECT_EQ(w.spawned("LeafProjectile") + w.spawned("LeafProjectileAir"), 0);
}

TEST_F(Casts, EachKeyActsOnlyWhereItsButtonIsShown) {
  w.tap(Key::e);  // the air cast, on the ground
  w.run(0.6);
  EXPECT_EQ(w.spawned("LeafProjectileAir"), 0);
  leave_ground();
  w.tap(Key::f);  // the ground cast, in the air
  w.run(0.4);
  EXPECT_EQ(w.spawned("LeafProjectile"), 0);
  EXPECT_EQ(w.get<game::ProjectilePlayersCast>("Character").ProjectileCastAllow, true);
}

// Two presses `gap` seconds apart. A press is remembered for 0.05 s, so one that falls in the last
// moments of the 0.5 s cooldown still casts when it ends.
struct PressCase {
  double gap;
  int leaves;
};

std::ostream& operator<<(std::ostream& o, const PressCase& c) { return o << c.gap << " s apart"; }

class CastCooldown : public Casts, public ::testing::WithParamInterface<PressCase> {};

TEST_P(CastCooldown, SecondPressCastsOnlyOnceTheCooldownIsOver) {
  const PressCase c = GetParam();
  w.engine->input().key_event(Key::f, true);
  w.frame();
  w.engine->input().key_event(Key::f, false);
  w.run(c.gap - attacktest::frame_seconds);
  w.engine->input().key_event(Key::f, true);
  w.frame();
  w.engine->input().key_event(Key::f, false);
  w.run(1.2);
  EXPECT_EQ(w.spawned("LeafProjectile"), c.leaves) << "presses " << c.gap << " s apart";
}

INSTANTIATE_TEST_SUITE_P(Table, CastCooldown,
                         ::testing::Values(PressCase{0.3, 1}, PressCase{0.44, 1}, PressCase{0.48, 2},
                                           PressCase{0.6, 2}));

TEST_F(Casts, GroundCastStandsTheHeroStillAndGreysTheJumpUntilItsHandIsFree) {
  const double pressed = w.now() + attacktest::frame_seconds;
  w.tap(Key::f);
  const float x0 = w.hero->position().x;
  EXPECT_FALSE(w.shown("Canvas/Up"));
  EXPECT_TRUE(w.shown("Canvas/UpDisabled"));
  EXPECT_EQ(w.body->constraints(), eng::Constraints::freeze_x);
  EXPECT_EQ(w.get<eng::Animator>("Character").current_state(), "cast");

  // The jump key does nothing while its button is greyed.
  w.tap(Key::space);
  EXPECT_TRUE(w.pc->m_Grounded);

  while (w.now() < pressed + 0.34) {
    w.frame();
    ASSERT_NEAR(w.hero->position().x, x0, 0.01) << "held at " << w.now() - pressed << " s";
  }
  w.run(0.06);
  EXPECT_TRUE(w.shown("Canvas/Up")) << "released at 0.36 s";
  EXPECT_FALSE(w.shown("Canvas/UpDisabled"));
  EXPECT_EQ(w.body->constraints(), eng::Constraints::freeze_rotation);
  w.run(0.2);
  EXPECT_GT(w.hero->position().x, x0 + 15) << "running again";
}

TEST_F(Casts, LeafLeavesTheHandAtAQuarterSecond) {
  const double pressed = w.now() + attacktest::frame_seconds;
  w.tap(Key::f);
  w.run(0.5);
  ASSERT_EQ(w.spawned("LeafProjectile"), 1);
  EXPECT_NEAR(w.first_spawn_time("LeafProjectile") - pressed, 0.24, 0.021);
}

TEST_F(Casts, AGroundCastStartedBeforeLeavingTheGroundStillThrows) {
  w.tap(Key::f);
  w.pc->LowJump();
  w.run(0.1);
  ASSERT_FALSE(w.pc->m_Grounded);
  EXPECT_FALSE(w.shown("Canvas/Cast"));
  w.run(0.3);
  EXPECT_EQ(w.spawned("LeafProjectile"), 1);
}

TEST_F(Casts, AirCastThrowsWithAPuffAndLeavesTheHeroAndJumpAlone) {
  leave_ground();
  const double pressed = w.now() + attacktest::frame_seconds;
  const float x0 = w.hero->position().x;
  w.tap(Key::e);
  EXPECT_TRUE(w.shown("Canvas/Up")) << "the jump stays usable";
  EXPECT_EQ(w.body->constraints(), eng::Constraints::freeze_rotation);
  w.run(0.4);
  ASSERT_EQ(w.spawned("LeafProjectileAir"), 1);
  ASSERT_EQ(w.spawned("LeafDust"), 1);
  EXPECT_NEAR(w.first_spawn_time("LeafProjectileAir") - pressed, 0.3, 0.021);
  EXPECT_GT(w.hero->position().x, x0 + 30) << "the air cast does not stop the hero";
  EXPECT_EQ(w.spawned("LeafProjectile"), 0);
}

// The fireball replaces the ground cast's leaf only when its key holds exactly 1.
struct FireballCase {
  float bought;
  const char* thrown;
  const char* not_thrown;
};

std::ostream& operator<<(std::ostream& o, const FireballCase& c) { return o << "BoughtFireball " << c.bought; }

class FireballOwned : public ::testing::TestWithParam<FireballCase> {};

TEST_P(FireballOwned, DecidesWhatTheGroundCastThrows) {
  const FireballCase c = GetParam();
  AttackScene w;
  w.prefs().set<float>(game::keys::BoughtFireball, c.bought);
  w.load();
  w.start_run();
  w.tap(Key::f);
  w.run(0.4);
  EXPECT_EQ(w.spawned(c.thrown), 1) << "BoughtFireball " << c.bought;
  EXPECT_EQ(w.spawned(c.not_thrown), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FireballOwned,
                         ::testing::Values(FireballCase{1, "Fireball", "LeafProjectile"},
                                           FireballCase{0, "LeafProjectile", "Fireball"},
                                           FireballCase{2, "LeafProjectile", "Fireball"}));

}  // namespace
