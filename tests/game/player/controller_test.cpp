// The hero's run, facing, ground test, jumps (cooldown, buffered request), puffs, air control,
// the input bridge, the runner and the fall shaping.
#include <gtest/gtest.h>

#include "engine/input/axis_touch_button.hpp"
#include "game/player/BetterJump.hpp"
#include "game/player/Jump.hpp"
#include "game/player/Runner.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;
using herotest::rest_y;

// The stages share one world and build on each other: each expects the facing that the stage
// before left behind, so their order matters.
TEST(HeroStanding, BeforeTheRunTheHeroStaysPutButFacesTheLastNonZeroAxis) {
  HeroWorld w;
  w.build_standing();
  EXPECT_TRUE(w.pc->m_Grounded);
  EXPECT_EQ(w.spawned("JumpPorohy"), 0) << "standing on the ground at the start spawns no puff";
  const float x0 = w.hero->position().x;

  w.set_axis(-1);
  w.run(0.5);
  EXPECT_NEAR(w.hero->position().x, x0, 0.01f);
  // The axis is multiplied by this speed, so at 0 the hero cannot move, while the turning below
  // depends on the sign of the axis alone.
  EXPECT_EQ(w.pc->m_MaxSpeed, 0.f);
  EXPECT_FALSE(w.pc->m_FacingRight);
  EXPECT_LT(w.hero->local_scale().x, 0.f) << "the sprite and children are mirrored";
  EXPECT_GT(w.hero->find_child("SlidePorohySpawnPoint")->position().x, x0) << "still behind the feet: now on the right";
  EXPECT_FALSE(w.anim->get_bool("StartRun"));

  // The axis stays negative over many physics steps. If each of them flipped the scale, its sign
  // would keep changing, so the exact -1 shows that the turn happens once per change of direction.
  w.set_axis(-0.5f);
  w.run(0.2);
  EXPECT_FALSE(w.pc->m_FacingRight) << "further negative values do not turn it again";
  EXPECT_EQ(w.hero->local_scale().x, -1.f);

  w.set_axis(0);
  w.run(0.2);
  EXPECT_FALSE(w.pc->m_FacingRight) << "a move of exactly 0 never turns the hero";

  w.set_axis(0.3f);
  w.run(0.1);
  EXPECT_TRUE(w.pc->m_FacingRight);
  EXPECT_EQ(w.hero->local_scale().x, 1.f);
  EXPECT_NEAR(w.hero->position().x, x0, 0.01f);
}

// One row of the table: the state the hero is put in, the axis held, and the signed horizontal
// velocity expected, where negative means left.
struct RunCase {
  const char* what;
  bool start_run, dead, crouch;
  float axis, vx;
};

class HeroRunning : public ::testing::TestWithParam<RunCase> {};

TEST_P(HeroRunning, HorizontalSpeedIsAxisTimesTheRunSpeed) {
  const RunCase& c = GetParam();
  HeroWorld w;
  w.build_standing();
  // The flags are written directly instead of through start_running, so that a row can also leave
  // the run unstarted or combine it with death.
  w.pc->StartRun = c.start_run;
  w.pc->Dead = c.dead;
  w.set_axis(c.axis);
  if (c.crouch) w.engine->input().key_event(eng::Key::left_ctrl, true);
  w.run(0.2);
  EXPECT_NEAR(w.body->velocity().x, c.vx, 1e-3f) << c.what;
  EXPECT_TRUE(w.pc->m_Grounded) << c.what;
  EXPECT_NEAR(w.hero->position().y, rest_y, 0.5f) << c.what;
  // The animator's flag follows StartRun and not the actual speed: in the dead row it is true
  // although the hero stands still.
  EXPECT_EQ(w.anim->get_bool("StartRun"), c.start_run) << c.what;
}

// The speed is 125 times the axis, so half an axis gives 62.5. Crouching scales it by 0.36, which
// makes 45.
INSTANTIATE_TEST_SUITE_P(Table, HeroRunning,
                         ::testing::Values(RunCase{"running right", true, false, false, 1, 125},
                                           RunCase{"half axis", true, false, false, 0.5f, 62.5f},
                                           RunCase{"running left", true, false, false, -1, -125},
                                           RunCase{"crouching", true, false, true, 1, 125 * 0.36f},
                                           RunCase{"dead", true, true, false, 1, 0},
                                           RunCase{"before the run", false, false, false, 1, 0}));

TEST(HeroRunning, SlowingZonesChangeTheSpeedThroughSettedSpeed) {
  HeroWorld w;
  w.build_standing();
  EXPECT_EQ(w.pc->SettedSpeed, 125.f);
  w.start_running();
  // The new speed is written after the run has begun and must take effect without restarting it.
  w.pc->SettedSpeed = 70;
  w.run(0.1);
  EXPECT_NEAR(w.body->velocity().x, 70.f, 1e-3f);
}

TEST(HeroJump, TakeOffOneUpwardImpulseThenTheRunResumesAndTheSoundPlays) {
  HeroWorld w;
  w.build_standing();
  w.start_running();
  w.run(0.2);
  // The checks up to the next frame call see what Jump does within the call itself, before any
  // physics step adds gravity or the run.
  w.pc->Jump();
  EXPECT_FALSE(w.pc->AllowJump);
  EXPECT_EQ(w.body->velocity().x, 0.f) << "the jump sets the velocity to zero first";
  EXPECT_NEAR(w.body->velocity().y, 300.f, 1e-3f) << "impulse 300 on mass 1";
  EXPECT_TRUE(w.sound("JumpSound").is_playing());
  EXPECT_EQ(w.spawned("JumpPorohy"), 1);
  w.frame();
  EXPECT_NEAR(w.body->velocity().x, 125.f, 1e-3f) << "the next Move restores the run";

  float top = 0;
  // The frame above has already lifted the hero off the ground; without it m_Grounded could still
  // be true and the wait would end at once. The condition also records the highest point, as it is
  // evaluated on every pass.
  const double air = w.run_until(
      [&] {
        top = std::max(top, w.hero->position().y);
        return w.pc->m_Grounded;
      },
      2);
  // The height follows from v² / 2g: 300² / (2 × 80 × 9.81) is about 57.3. The tolerance leaves
  // room for the fixed physics steps.
  EXPECT_NEAR(top - rest_y, 57.f, 3.f) << "a jump rises about 57 units";
  // Up in about 0.38 s against 80 × gravity, down the 57 units in about 0.24 s at 2.5 times that.
  EXPECT_NEAR(air, 0.62, 0.05);
}

TEST(HeroJump, CooldownOfPointOneFiveSecondsBetweenJumps) {
  HeroWorld w;
  w.build_standing();
  w.pc->Jump();
  const double t = w.run_until([&] { return w.pc->AllowJump; }, 1);
  // The flag can only change on a frame, so the measured time may be off by one step of 0.02 s;
  // the tolerance is just above that.
  EXPECT_NEAR(t, 0.15, 0.021);
  EXPECT_EQ(w.pc->AllowJumpTimer, 0.f);
}

TEST(HeroJump, GroundedDuringTheCooldownAPressDoesNothing) {
  HeroWorld w;
  w.build_standing();
  // Clearing the flag by hand gives a hero who is cooling down yet still on the ground, which a
  // real jump would not.
  w.pc->AllowJump = false;  // as right after a jump
  w.pc->Jump();
  EXPECT_FALSE(w.pc->JumpRequest);
  EXPECT_EQ(w.body->velocity().y, 0.f);
  // Half a second outlasts the 0.15 s cooldown, so this also shows that the press was dropped and
  // not put off until jumping is allowed again.
  w.run(0.5);
  EXPECT_NEAR(w.hero->position().y, rest_y, 0.5f);
}

// A request made `before` seconds ahead of the landing: it lives 0.4 s.
struct BufferCase {
  double before;
  bool jumps;
};

class BufferedJump : public ::testing::TestWithParam<BufferCase> {};

// The landing time measured in a first world is used to time the press in a second one. Both must
// be built and dropped in the same way, or the press would come at the wrong moment.
TEST_P(BufferedJump, APressInTheAirWaitsForTheLanding) {
  const BufferCase& c = GetParam();
  // When does a hero dropped from 600 units land? Measured, not assumed.
  double landing = 0;
  {
    HeroWorld probe;
    probe.build();
    probe.hero->set_position({0, 622});
    landing = probe.run_until([&] { return probe.pc->m_Grounded; }, 3);
    // The earliest press comes 0.5 s before the landing, so the fall must last longer than that
    // for the run below to have a positive length.
    ASSERT_GT(landing, 0.6);
  }
  HeroWorld w;
  w.build();
  w.hero->set_position({0, 622});
  w.run(landing - c.before);
  ASSERT_FALSE(w.pc->m_Grounded);
  w.pc->Jump();
  EXPECT_TRUE(w.pc->JumpRequest);
  EXPECT_EQ(w.pc->JumpRequestTimer, 0.f);
  w.run_until([&] { return w.pc->m_Grounded; }, 1);
  // A jump begun on landing has risen about 26 units after 0.1 s, above the 20 asked for below,
  // and is still within its 0.15 s cooldown, so AllowJump is false.
  w.run(0.1);
  EXPECT_FALSE(w.pc->JumpRequest) << "the request is used up either way";
  if (c.jumps) {
    EXPECT_GT(w.hero->position().y, rest_y + 20) << c.before << " s before landing: jumps on landing";
    EXPECT_FALSE(w.pc->AllowJump);
  } else {
    EXPECT_NEAR(w.hero->position().y, rest_y, 0.5f) << c.before << " s before landing: lost";
  }
}

// The request lives 0.4 s, so presses 0.1 and 0.3 s ahead of the landing still count and one 0.5 s
// ahead has run out.
INSTANTIATE_TEST_SUITE_P(Table, BufferedJump,
                         ::testing::Values(BufferCase{0.3, true}, BufferCase{0.1, true}, BufferCase{0.5, false}));

TEST(BufferedJump, EachPressRestartsTheWindow) {
  HeroWorld w;
  w.build();
  w.hero->set_position({0, 622});  // about 0.8 s of fall
  w.frame();
  w.pc->Jump();
  w.run(0.3);
  w.pc->Jump();
  EXPECT_EQ(w.pc->JumpRequestTimer, 0.f);
  // Counted from the first press the request would be 0.6 s old and past its 0.4 s life, so it can
  // only still stand if the second press reset the timer. The fall is long enough to keep the hero
  // in the air throughout.
  w.run(0.3);
  EXPECT_TRUE(w.pc->JumpRequest) << "0.6 s after the first press, 0.3 s after the second";
}

TEST(BufferedJump, LandingWithinTheCooldownConsumesTheRequestWithoutAJump) {
  HeroWorld w;
  w.build_standing();
  // A ceiling just above the head: the jump bonks and lands again almost at once.
  w.spawn(R"({"name": "Ceiling", "layer": "Ground", "position": [0, 51], "components": [
      {"type": "BoxCollider2D", "size": [200, 20]}]})");
  w.pc->Jump();
  const double t0 = w.now();
  // The second press must wait until the hero has left the ground, because a press made on the
  // ground during the cooldown is dropped and leaves no request to test.
  w.run_until([&] { return !w.pc->m_Grounded; }, 0.1);
  ASSERT_FALSE(w.pc->m_Grounded);
  w.pc->Jump();  // in the air: waits for the landing
  ASSERT_TRUE(w.pc->JumpRequest);
  w.run_until([&] { return w.pc->m_Grounded; }, 0.5);
  w.frame();
  // This guards the premise of the test: had the landing come after 0.15 s, the request would
  // rightly have led to a jump.
  ASSERT_LT(w.now() - t0, 0.15) << "landed within the cooldown";
  EXPECT_FALSE(w.pc->JumpRequest);
  w.run(0.5);
  EXPECT_NEAR(w.hero->position().y, rest_y, 0.5f) << "no jump, not even once the cooldown is over";
}

struct BlockedCase {
  const char* what;
  bool dashing;
};

class BlockedJump : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedJump, DuringADashOrWhileDeadAJumpDoesNothingNowOrLater) {
  const BlockedCase& c = GetParam();
  HeroWorld w;
  // The unlock is stored before the hero is built and is needed for the dash row only; the dead
  // row does not depend on it.
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  if (c.dashing)
    w.pc->Dash();
  else
    w.pc->Dead = true;
  w.pc->Jump();
  // AllowJump staying true shows that the refused press did not even start the cooldown.
  EXPECT_TRUE(w.pc->AllowJump) << c.what;
  EXPECT_FALSE(w.pc->JumpRequest) << c.what;
  EXPECT_EQ(w.spawned("JumpPorohy"), 0) << c.what;
  w.run(0.1);
  // Death is lifted so that a press that had been kept would now have its chance; the second that
  // follows must bring neither a jump nor a puff.
  w.pc->Dead = false;
  w.run(1);
  EXPECT_NEAR(w.hero->position().y, rest_y, 0.5f) << c.what;
  EXPECT_EQ(w.spawned("JumpPorohy"), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, BlockedJump,
                         ::testing::Values(BlockedCase{"dashing", true}, BlockedCase{"dead", false}));

TEST(HeroPuffs, AJumpMakesOneAtTakeOffAndOneAtTheLanding) {
  HeroWorld w;
  w.build_standing();
  w.start_running();
  w.run(0.2);
  // The position is saved before the jump, since the hero moves on while the puff has to match the
  // take-off point exactly.
  const eng::Vec2 at = w.hero->position();
  w.pc->Jump();
  ASSERT_EQ(w.spawned("JumpPorohy"), 1);
  eng::GameObject* puff = w.scene().find("JumpPorohy");
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->position(), at) << "at the hero's position";
  EXPECT_EQ(puff->parent(), nullptr);
  w.run(0.3);
  EXPECT_FALSE(w.pc->JumpPorohyWasSpawned) << "armed in the air";
  EXPECT_EQ(w.spawned("JumpPorohy"), 1);
  w.run_until([&] { return w.pc->m_Grounded; }, 1);
  EXPECT_EQ(w.spawned("JumpPorohy"), 2);
  EXPECT_TRUE(w.sound("FallSound").is_playing());
  w.run(1);
  // spawned counts every puff made so far, including those already removed, while alive counts the
  // ones still in the scene; hence 2 and 0.
  EXPECT_EQ(w.spawned("JumpPorohy"), 2);
  EXPECT_EQ(w.alive("JumpPorohy"), 0) << "puffs remove themselves";
}

TEST(HeroPuffs, WalkingOffAnEdgeMakesOnlyTheLandingOne) {
  HeroWorld w;
  w.build_standing();
  w.start_running();
  // Jump is never called here: the hero simply runs until the ground ends, so any puff must come
  // from the landing.
  const double airborne = w.run_until([&] { return !w.pc->m_Grounded; }, 4);
  ASSERT_GT(airborne, 0);
  EXPECT_EQ(w.spawned("JumpPorohy"), 0);
  w.run_until([&] { return w.pc->m_Grounded; }, 2);
  EXPECT_EQ(w.spawned("JumpPorohy"), 1);
  EXPECT_LT(w.hero->position().y, -30) << "on the lower strip";
  EXPECT_FALSE(w.anim->get_bool("Jumping"));
}

// A jump rises for about 0.38 s and lands after about 0.62 s, so the checks at 0.1, 0.5 and 1 s
// catch it rising, falling and back on the ground.
TEST(HeroAnimator, GroundAndJumpingFollowTheLatestPhysicsStep) {
  HeroWorld w;
  w.build_standing();
  EXPECT_TRUE(w.anim->get_bool("Ground"));
  w.pc->Jump();
  w.run(0.1);
  EXPECT_FALSE(w.anim->get_bool("Ground"));
  EXPECT_TRUE(w.anim->get_bool("Jumping")) << "rising";
  w.run(0.4);
  EXPECT_FALSE(w.anim->get_bool("Jumping")) << "falling";
  w.run(0.5);
  EXPECT_TRUE(w.anim->get_bool("Ground"));
}

struct AirCase {
  const char* what;
  bool air_control;
  float vx_in_air;
  bool facing_right_in_air;
};

class AirControl : public ::testing::TestWithParam<AirCase> {};

TEST_P(AirControl, WithoutItTheTakeOffVelocityIsKeptAndTheHeroDoesNotTurn) {
  const AirCase& c = GetParam();
  HeroWorld w;
  // Without the extra field the hero has no air control, so the first row tests the default.
  w.build_standing(c.air_control ? R"(, "m_AirControl": true)" : "");
  w.start_running();
  w.run(0.2);
  w.pc->Jump();
  // The two waits add up to 0.3 s, well within a flight of about 0.62 s, so the axis is reversed
  // and its effect read while the hero is still airborne.
  w.run(0.1);
  ASSERT_FALSE(w.pc->m_Grounded);
  w.set_axis(-1);
  w.run(0.2);
  ASSERT_FALSE(w.pc->m_Grounded);
  EXPECT_NEAR(w.body->velocity().x, c.vx_in_air, 1e-3f) << c.what;
  EXPECT_EQ(w.pc->m_FacingRight, c.facing_right_in_air) << c.what;
  w.run_until([&] { return w.pc->m_Grounded; }, 1);
  // One more frame after the landing lets the grounded movement apply the reversed axis, which
  // turns 125 into -125 in both rows.
  w.frame();
  EXPECT_NEAR(w.body->velocity().x, -125.f, 1e-3f) << c.what << ": on the ground the axis counts again";
  EXPECT_FALSE(w.pc->m_FacingRight) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, AirControl,
                         ::testing::Values(AirCase{"no air control", false, 125, true},
                                           AirCase{"air control", true, -125, false}));

TEST(HeroLowJump, WorksInTheAirAndStacksWithAJump) {
  HeroWorld w;
  w.build_standing();
  w.pc->Jump();
  w.pc->LowJump();
  EXPECT_NEAR(w.body->velocity().y, 500.f, 1e-3f) << "300 + 200, nothing reset";
  // From 500 units a second the hero rises for over 0.6 s, so it is still in the air here.
  w.run(0.3);
  ASSERT_FALSE(w.pc->m_Grounded);
  // The velocity is read right before the next two calls with no frame between them, so gravity
  // cannot blur the exact steps of 200.
  const float vy = w.body->velocity().y;
  w.pc->LowJump();
  EXPECT_NEAR(w.body->velocity().y, vy + 200, 1e-3f) << "in the air, no ground test";
  w.pc->Dead = true;
  w.pc->LowJump();
  EXPECT_NEAR(w.body->velocity().y, vy + 400, 1e-3f) << "no test of death either";
  EXPECT_TRUE(w.sound("JumpSound").is_playing());
}

TEST(InputBridge, AJumpPressIsLatchedUntilThePhysicsStep) {
  HeroWorld w;
  w.build_standing();
  // 100 frames per second: a physics step every other frame.
  w.engine->virtual_input().press("Jump");
  // A frame of 0.01 s is half a physics step. The button is released before the second frame, so
  // only the latched flag can carry the press to the step.
  w.engine->frame(0.01);
  w.engine->virtual_input().release("Jump");
  EXPECT_TRUE(w.control->m_Jump) << "pressed on a frame without a physics step";
  w.engine->frame(0.01);
  EXPECT_FALSE(w.control->m_Jump) << "handed to Move, then cleared";
  EXPECT_TRUE(w.pc->AllowJump) << "the flag itself starts no jump";
}

TEST(Runner, PushesTheAxisAtTheRightButtonsSpeedAndTheHeroRunsByItself) {
  HeroWorld w;
  w.build();
  w.spawn(R"([
    {"name": "RightButton", "components": [{"type": "AxisTouchButton", "axisName": "Horizontal", "axisValue": 1,
                                            "responseSpeed": 4}]},
    {"name": "Runner", "components": [{"type": "Runner"}]}])");
  auto* runner = w.find("Runner").get_component<game::Runner>();
  // The spawned description gives the runner no reference to the button, so it must have found the
  // object by itself.
  EXPECT_EQ(runner->goRight.get(), &w.find("RightButton"));
  w.run(0.1);
  const float axis = w.engine->virtual_input().axis("Horizontal");
  // Each step of 0.02 s adds 4 × 0.02 = 0.08, and five of them make 0.4.
  EXPECT_NEAR(axis, 0.4f, 1e-4f) << "4 per second over 5 physics steps";
  EXPECT_EQ(w.body->velocity().x, 0.f) << "not running before the start";
  // Unlimited, another second would add 4 to the axis; the exact comparison with 1 shows that it
  // stops at the button's axisValue.
  w.run(1);
  EXPECT_EQ(w.engine->virtual_input().axis("Horizontal"), 1.f) << "never past the button's value";
  w.pc->StartRun = true;
  w.run(0.1);
  EXPECT_NEAR(w.body->velocity().x, 125.f, 1e-3f);
}

TEST(Runner, WithoutARightButtonNothingHappens) {
  HeroWorld w;
  w.build();
  w.spawn(R"({"name": "Runner", "components": [{"type": "Runner"}]})");
  w.run(0.2);
  EXPECT_EQ(w.engine->virtual_input().axis("Horizontal"), 0.f);
}

// In one step of 0.02 s the falling box gains 9.81 × 2 × 2.5 × 0.02 = 0.981 downward, from -10 to
// -10.981. When rising it loses only 0.392, from 10 to about 9.608.
TEST(BetterJump, AFallingBodyFeelsTwoAndAHalfTimesItsOwnPull) {
  HeroWorld w;
  eng::GameObject& o = w.spawn(R"({"name": "Box", "components": [
      {"type": "Rigidbody2D", "gravity_scale": 2}, {"type": "BetterJump"}]})");
  auto* rb = o.get_component<eng::Rigidbody2D>();
  EXPECT_EQ(o.get_component<game::BetterJump>()->fall, 2.5f);
  rb->set_velocity({3, -10});
  w.frame();
  // One step of the body's own gravity (world × scale 2) and 1.5 times that more from BetterJump.
  EXPECT_NEAR(rb->velocity().y, -10 - 9.81f * 2 * 2.5f * 0.02f, 1e-3f) << "the pull includes the gravity scale";
  EXPECT_EQ(rb->velocity().x, 3.f);
  rb->set_velocity({0, 10});
  w.frame();
  EXPECT_NEAR(rb->velocity().y, 10 - 9.81f * 2 * 0.02f, 1e-3f) << "rising bodies feel only their own gravity";
}

TEST(JumpBehaviour, GivesItsObjectAConstantUpwardVelocity) {
  HeroWorld w;
  eng::GameObject& o = w.spawn(R"({"name": "Spring", "components": [
      {"type": "Rigidbody2D", "gravity_scale": 1}, {"type": "Jump", "jumpVelocity": 40}]})");
  auto* rb = o.get_component<eng::Rigidbody2D>();
  // The start velocity is nonzero on both axes to show that the component replaces the whole
  // vector: the sideways 7 ends at 0 as well.
  rb->set_velocity({7, -3});
  w.run(0.1);
  EXPECT_NEAR(rb->velocity().x, 0.f, 1e-4f);
  // One step of gravity takes off 9.81 × 0.02, about 0.196, which the tolerance of 0.25 just
  // covers; two steps without a reset would fail.
  EXPECT_NEAR(rb->velocity().y, 40.f, 0.25f) << "set every frame; one physics step of gravity at most";
}

}  // namespace
