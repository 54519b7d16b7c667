// The dash, the slides, the energy charges and their refills, and the magnet timer.
#include <gtest/gtest.h>

#include "game/progress/keys.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;
using herotest::rest_y;

// ---- levels read at creation --------------------------------------------------------------------

struct LevelCase {
  // The two levels are what the player has bought, written to the save store; the two floats are
  // the seconds the controller should end up with.
  int charge_regeneration;
  float regen_every;
  int magnet_upgrades;
  float magnet_duration;
};

class LevelsAtCreation : public ::testing::TestWithParam<LevelCase> {};

// Both levels are written before build(), because the controller turns them into seconds while it
// is being created; a level written afterwards would not be seen by these checks. Exact float
// comparison is fine here, since the values in the table are whole numbers.
TEST_P(LevelsAtCreation, RefillIntervalAndMagnetDurationComeFromTheBoughtLevels) {
  const LevelCase& c = GetParam();
  HeroWorld w;
  w.prefs().set<int>(game::keys::ChargeRegeneration, c.charge_regeneration);
  w.prefs().set<int>(game::keys::MagnetUpgrades, c.magnet_upgrades);
  // Scene values 12 and 7 show where a level keeps the scene's value.
  w.build(R"(, "EnergyRegenEvery": 12, "MagnetDuration": 7)");
  EXPECT_EQ(w.pc->ChargeRegeneration, c.charge_regeneration);
  EXPECT_EQ(w.pc->EnergyRegenEvery, c.regen_every) << "refill level " << c.charge_regeneration;
  EXPECT_EQ(w.pc->MagnetUpgrades, c.magnet_upgrades);
  EXPECT_EQ(w.pc->MagnetDuration, c.magnet_duration) << "magnet level " << c.magnet_upgrades;
}

// Refill level 0 keeps the scene's 12 s, and levels 1 to 4 replace it with 45, 30, 15 and 8 s. The
// magnet differs: level 0 sets 10 s and it is level 1 that keeps the scene's 7 s, then levels 2 to
// 4 give 13 s and levels 5 and 6 give 20 s. The last rows repeat refill level 4 only to carry the
// higher magnet levels.
INSTANTIATE_TEST_SUITE_P(Table, LevelsAtCreation,
                         ::testing::Values(LevelCase{0, 12, 0, 10}, LevelCase{1, 45, 1, 7}, LevelCase{2, 30, 2, 13},
                                           LevelCase{3, 15, 3, 13}, LevelCase{4, 8, 4, 13}, LevelCase{4, 8, 5, 20},
                                           LevelCase{4, 8, 6, 20}));

// A plain TEST can share this name because the parameterised suite is registered with its prefix,
// as Table/LevelsAtCreation.
TEST(LevelsAtCreation, AbsentKeysGiveZeroOrKeepTheFieldsOwnValue) {
  HeroWorld w;
  // No key is written, so each value comes either from these fields or from a default of 0. The
  // dash fields are set to non-zero here so that a controller which kept them would fail the next
  // two checks.
  w.build(R"(, "MagnetUpgrades": 1, "X2Upgrades": 3, "DashUnlock": 1, "DashCharges": 2, "MagnetDuration": 7)");
  EXPECT_EQ(w.pc->DashUnlock, 0) << "dash keys default to 0";
  EXPECT_EQ(w.pc->DashCharges, 0);
  EXPECT_EQ(w.pc->MagnetUpgrades, 1) << "bonus levels default to the field";
  EXPECT_EQ(w.pc->X2Upgrades, 3);
  // The level taken from the field also picks the duration: level 1 keeps the scene's 7 s, whereas
  // a level that fell back to 0 would have given 10 s.
  EXPECT_EQ(w.pc->MagnetDuration, 7.f);
  // With both dash levels at 0 there is no energy at all; had the scene's 1 and 2 been kept, this
  // would be 3.
  EXPECT_EQ(w.pc->MaxEnergy, 0.f);
  EXPECT_EQ(w.pc->DistanceCalculator1.get(), nullptr) << "no run counter in this world";
  // The fixture's controller entry names neither the trail nor the ground check, so these two show
  // that the controller finds them itself.
  EXPECT_EQ(w.pc->SpriteAfterImage.get(), w.trail);
  EXPECT_EQ(w.pc->m_GroundCheck.get(), w.hero->find_child("GroundCheck"));
}

struct ChargeCase {
  // Both are save-store levels: dash_unlock gives the first charge and each level of dash_charges
  // gives one more.
  int dash_unlock, dash_charges;
  float max_energy, full_bar;
};

class Charges : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(Charges, FullEnergyIsTheDashPlusItsCharges) {
  const ChargeCase& c = GetParam();
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, c.dash_unlock);
  w.prefs().set<int>(game::keys::DashCharges, c.dash_charges);
  w.build_standing();
  EXPECT_EQ(w.pc->MaxEnergy, c.max_energy);
  // The hero starts with every charge ready, not with an empty bar that has to fill.
  EXPECT_EQ(w.pc->CurrentEnergy, c.max_energy);
  EXPECT_FLOAT_EQ(w.bar(), c.full_bar);
}

// The bar always counts out of five charges, not out of the hero's own maximum: 1 + 2 = 3 charges
// fill 3 / 5 = 0.6 of it even though the hero is at full energy.
INSTANTIATE_TEST_SUITE_P(Table, Charges,
                         ::testing::Values(ChargeCase{0, 0, 0, 0}, ChargeCase{1, 0, 1, 0.2f}, ChargeCase{1, 2, 3, 0.6f},
                                           ChargeCase{1, 4, 5, 1}));

TEST(Charges, OneDashFromFiveChargesShowsFourFifths) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::DashCharges, 4);
  w.build_standing();
  w.pc->Dash();
  w.frame();
  // One dash costs exactly one charge: 1 + 4 = 5 at the start, 4 left, and 4 / 5 = 0.8 on the bar.
  EXPECT_EQ(w.pc->CurrentEnergy, 4.f);
  EXPECT_FLOAT_EQ(w.bar(), 0.8f);
}

TEST(Charges, WithoutTheDashThereIsNoDashButTheSlideWorks) {
  HeroWorld w;
  w.build_standing();
  w.start_running();
  w.run(0.2);
  w.pc->Dash();
  EXPECT_FALSE(w.pc->DashBool);
  EXPECT_EQ(w.hero->tag(), "Player");
  // A dash that goes ahead leaves delayed calls behind, "EnableDash" and "DashImmunity". None
  // pending means the refusal came before anything was scheduled, so nothing can change the tag or
  // buttons later.
  EXPECT_EQ(w.scene().pending_calls(), 0u);
  w.frame();
  // 125 is the plain running speed; a dash would have added 375 to it.
  EXPECT_NEAR(w.body->velocity().x, 125.f, 1e-3f);
  w.pc->Slide();
  w.frame();
  EXPECT_TRUE(w.pc->SlideBool);
  EXPECT_TRUE(w.col_slide().enabled());
  EXPECT_FALSE(w.col_base().enabled());
}

// ---- refills --------------------------------------------------------------------------------------

TEST(Refill, AtLevelTwoAChargeReturnsAfterThirtySecondsBelowFullAndAlive) {
  // Level 2 means 30 s between refills, and with no extra charges bought the single dash below
  // empties the hero completely.
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::ChargeRegeneration, 2);
  w.build_standing();
  EXPECT_NEAR(w.pc->EnergyTimer, 0.2f, 1e-6f) << "full: the count stays at its starting 0.2 s";
  w.pc->Dash();
  // The count goes on from its starting 0.2 s, so this reaches 29.8 s, just short of the 30 s
  // needed.
  w.run(29.6);
  EXPECT_EQ(w.pc->CurrentEnergy, 0.f);
  EXPECT_EQ(w.spawned("EnergyRegenEffect"), 0);
  w.run(0.4);  // 0.2 + 30.0 s counted
  EXPECT_EQ(w.pc->CurrentEnergy, 1.f);
  EXPECT_LT(w.pc->EnergyTimer, 0.1f) << "counting starts again";
  ASSERT_EQ(w.spawned("EnergyRegenEffect"), 1);
  eng::GameObject* effect = w.hero->find_child("EnergyRegenEffect");
  ASSERT_NE(effect, nullptr) << "the refill effect sits on the hero";
  // Long enough for another whole interval. spawned() counts objects that have already gone again,
  // so a second effect could not slip by unnoticed.
  w.run(30);
  EXPECT_EQ(w.pc->CurrentEnergy, 1.f) << "full: no more refills";
  EXPECT_EQ(w.spawned("EnergyRegenEffect"), 1);
}

TEST(Refill, TimeDeadOrFullDoesNotCountAndALeafKeepsWhatWasCounted) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::ChargeRegeneration, 2);
  w.build_standing();
  w.pc->Dash();
  w.run(10);  // 10.2 s counted
  // Only the flag is set, with no damage or death sequence, so the pause in counting depends on
  // Dead alone.
  w.pc->Dead = true;
  w.run(5);  // dead: nothing counted
  w.pc->Dead = false;
  w.pc->RegenOneLeaf();  // full again: nothing counted either
  EXPECT_EQ(w.pc->CurrentEnergy, 1.f);
  w.run(5);
  // Ten seconds have passed since the 10.2 s mark, five dead and five at full energy, and neither
  // part was added. The leaf did not reset the count either, unlike a timed refill, which starts
  // it again.
  EXPECT_NEAR(w.pc->EnergyTimer, 10.2f, 0.05f);
  w.run(0.4);  // let the dash cycle finish before the next dash
  w.pc->Dash();
  // The earlier count carries over: 10.2 + 19.6 = 29.8 s, still under 30 s, and the next 0.4 s
  // crosses it. Had the leaf cleared the count, the charge would not return until about ten
  // seconds later.
  w.run(19.6);
  EXPECT_EQ(w.pc->CurrentEnergy, 0.f);
  w.run(0.4);
  EXPECT_EQ(w.pc->CurrentEnergy, 1.f);
}

// The regeneration key is left unwritten, which reads as level 0. The 61 s wait is longer than the
// slowest interval a bought level gives, 45 s at level 1.
TEST(Refill, AtLevelZeroNoTimedRefillButALeafStillAddsACharge) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.pc->Dash();
  w.run(61);
  EXPECT_EQ(w.pc->CurrentEnergy, 0.f);
  EXPECT_EQ(w.spawned("EnergyRegenEffect"), 0);
  w.pc->RegenOneLeaf();
  EXPECT_EQ(w.pc->CurrentEnergy, 1.f);
}

struct LeafCase {
  const char* what;
  // Written straight into the controller after build(), so a row can hold states that buying would
  // not produce, such as 6 charges out of 5.
  float current, max;
  int x2_upgrades;
  float after;
};

class Leaf : public ::testing::TestWithParam<LeafCase> {};

// At or above full the energy is left as it is, not clamped down: 6 of 5 stays 6. A hero with no
// dash has 0 of 0, which counts as full, so a leaf gives nothing.
TEST_P(Leaf, AddsOneBelowFullAndNothingAtFull) {
  const LeafCase& c = GetParam();
  HeroWorld w;
  w.build();
  w.pc->MaxEnergy = c.max;
  w.pc->CurrentEnergy = c.current;
  w.pc->X2Upgrades = c.x2_upgrades;
  w.pc->RegenOneLeaf();
  EXPECT_EQ(w.pc->CurrentEnergy, c.after) << c.what;
}

// The doubled leaf needs the run counter's double-reward bonus; without a run counter in the
// scene it is never active, so level 4 and above give one charge too.
INSTANTIATE_TEST_SUITE_P(Table, Leaf,
                         ::testing::Values(LeafCase{"below full", 4, 5, 0, 5}, LeafCase{"far below full", 1, 5, 0, 2},
                                           LeafCase{"at full", 5, 5, 0, 5}, LeafCase{"above full", 6, 5, 0, 6},
                                           LeafCase{"no dash", 0, 0, 0, 0},
                                           LeafCase{"doubling level without a run counter", 4, 5, 6, 5}));

// ---- dash ------------------------------------------------------------------------------------------

TEST(Dash, PushesRightEvenFacingLeftAndHoldsTheHeightThenLetsGo) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  // The axis is set without StartRun, so the hero turns left but has no running speed to add to
  // the dash.
  w.set_axis(-1);
  w.run(0.1);
  ASSERT_FALSE(w.pc->m_FacingRight);
  // Dash from the top of a jump: the height is held while the dash moves the hero.
  w.pc->Jump();
  // At the top of the jump the vertical speed is about zero and gravity is about to pull the hero
  // down, so any failure to hold the height would show in y.
  w.run_until([&] { return w.body->velocity().y <= 0; }, 1);
  const float y = w.hero->position().y;
  const float x = w.hero->position().x;
  w.pc->Dash();
  EXPECT_TRUE(w.pc->DashBool);
  // No frame has run since Dash(), so this and the checks below cover what the call does by
  // itself. The height lock replaces the rotation lock for the length of the dash; the two are not
  // combined.
  EXPECT_EQ(w.body->constraints(), eng::Constraints::freeze_y);
  EXPECT_NEAR(w.body->velocity().x, 375.f, 1e-3f) << "impulse 375 toward +x on mass 1";
  EXPECT_EQ(w.hero->tag(), "Player's Dash");
  EXPECT_TRUE(w.trail->enabled());
  EXPECT_TRUE(w.sound("DashSound").is_playing());
  EXPECT_TRUE(w.shown("Buttons/DashDisabled"));
  EXPECT_FALSE(w.shown("Buttons/Dash"));
  w.run(0.16);
  EXPECT_NEAR(w.hero->position().y, y, 0.01f) << "y frozen during the dash";
  // 375 units a second for 0.16 s is 60 units, which leaves a margin over the 50 asked for.
  EXPECT_GT(w.hero->position().x, x + 50) << "moving right";
  EXPECT_FALSE(w.pc->m_FacingRight) << "the dash does not turn the hero";
  EXPECT_TRUE(w.pc->DashBool);

  w.run(0.04);  // past 0.18 s: "EnableDash"
  EXPECT_FALSE(w.pc->DashBool);
  EXPECT_EQ(w.body->constraints(), eng::Constraints::freeze_rotation);
  EXPECT_EQ(w.hero->tag(), "Player's Dash") << "the tag phase lasts 0.36 s";
  EXPECT_TRUE(w.trail->enabled());
  w.run(0.1);
  EXPECT_LT(w.hero->position().y, y - 1) << "free to fall again";

  w.run(0.1);  // past 0.36 s: "DashImmunity"
  EXPECT_EQ(w.hero->tag(), "Player");
  EXPECT_FALSE(w.trail->enabled());
}

// The run drives the horizontal speed back to 125 as soon as it has control, so 500 lasting for
// 0.1 s shows that it stands aside while DashBool is set. At 0.22 s in all, the 0.18 s dash is
// over.
TEST(Dash, MoveLeavesTheDashImpulseAloneThenTheRunResumes) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.start_running();
  w.run(0.2);
  w.pc->Dash();
  w.run(0.1);
  EXPECT_NEAR(w.body->velocity().x, 500.f, 1e-2f) << "125 + 375, not overwritten by Move";
  w.run(0.12);
  EXPECT_NEAR(w.body->velocity().x, 125.f, 1e-3f);
}

// Two charges, two overlapping dashes. The second starts at 0.3 s, moves until 0.48 s and ends its
// tag phase at 0.66 s. The check at 0.4 s therefore falls after the first dash's "DashImmunity"
// but before the second's, and the one at 0.7 s after both.
TEST(Dash, ASecondDashDuringTheTagPhaseKeepsTheTagUntilItsOwnEnd) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.prefs().set<int>(game::keys::DashCharges, 1);
  w.build_standing();
  w.pc->Dash();
  w.run(0.3);
  ASSERT_FALSE(w.pc->DashBool);
  w.pc->Dash();  // at 0.3 s; the first "DashImmunity" comes at 0.36 s, during the second dash
  w.run(0.1);
  EXPECT_EQ(w.hero->tag(), "Player's Dash") << "the first dash's end does nothing while the second moves";
  EXPECT_TRUE(w.trail->enabled());
  w.run(0.3);
  EXPECT_EQ(w.hero->tag(), "Player");
  EXPECT_FALSE(w.trail->enabled());
  EXPECT_EQ(w.pc->CurrentEnergy, 0.f);
  w.pc->Dash();
  EXPECT_FALSE(w.pc->DashBool) << "no charge left";
}

struct DashButtonCase {
  const char* what;
  int dash_unlock;
  bool start_run;
  // Whether the usable dash button is back once the dash has ended; otherwise the greyed one
  // shows.
  bool usable_after;
};

class DashButton : public ::testing::TestWithParam<DashButtonCase> {};

TEST_P(DashButton, ShownUsableAfterADashWhenBoughtAndRunningWhateverTheCharge) {
  const DashButtonCase& c = GetParam();
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, c.dash_unlock);
  w.build_standing();
  w.pc->StartRun = c.start_run;
  // Dash() goes by the energy left, not by DashUnlock, so one charge set by hand is enough for the
  // row where the dash is not bought.
  w.pc->CurrentEnergy = 1;  // dash once even when the dash is not bought
  w.pc->Dash();
  EXPECT_FALSE(w.shown("Buttons/Dash")) << c.what;
  // Past the 0.18 s at which the dash ends and the buttons are set again.
  w.run(0.2);
  EXPECT_EQ(w.pc->CurrentEnergy, 0.f);
  // The energy is 0 here, yet the first row still expects the usable button: it reflects the
  // purchase and the run, not whether a dash is possible now.
  EXPECT_EQ(w.shown("Buttons/Dash"), c.usable_after) << c.what;
  EXPECT_EQ(w.shown("Buttons/DashDisabled"), !c.usable_after) << c.what;
  EXPECT_TRUE(w.shown("Buttons/Down")) << c.what << ": the slide button is always restored";
}

INSTANTIATE_TEST_SUITE_P(Table, DashButton,
                         ::testing::Values(DashButtonCase{"bought and running", 1, true, true},
                                           DashButtonCase{"before the run", 1, false, false},
                                           DashButtonCase{"not bought", 0, true, false}));

// ---- slides ----------------------------------------------------------------------------------------

TEST(GroundSlide, LowColliderAndGreyedButtonForPointSixSixSecondsWithPuffs) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.start_running();
  w.run(0.2);
  w.pc->Slide();
  EXPECT_TRUE(w.pc->SlideBool);
  EXPECT_TRUE(w.sound("SlideSound").is_playing());
  // Either the trigger is still waiting or the animator has already taken it and changed state;
  // both mean the slide animation was started.
  EXPECT_TRUE(w.anim->get_trigger("Slide") || w.anim->current_state() == "slide");
  w.frame();
  EXPECT_FALSE(w.col_base().enabled());
  EXPECT_TRUE(w.col_slide().enabled());
  EXPECT_FALSE(w.shown("Buttons/Down"));
  EXPECT_TRUE(w.shown("Buttons/DownDisabled"));
  w.run(0.4);
  EXPECT_TRUE(w.pc->SlideBool);
  EXPECT_TRUE(w.pc->m_Grounded) << "still on the ground with the low collider";
  EXPECT_NEAR(w.body->velocity().x, 125.f, 1e-3f);
  const double left = w.run_until([&] { return !w.pc->SlideBool; }, 1);
  // One frame and 0.4 s have passed before the wait, 0.42 s in all, so about 0.24 s should be
  // left. The tolerance is one 0.02 s frame plus rounding.
  EXPECT_NEAR(0.42 + left, 0.66, 0.021);
  EXPECT_TRUE(w.col_base().enabled());
  EXPECT_FALSE(w.col_slide().enabled());
  EXPECT_TRUE(w.shown("Buttons/Down"));
  EXPECT_TRUE(w.shown("Buttons/Dash")) << "bought and running: the dash button is usable";
  // 0.66 / 0.05 gives about 13 puffs, but 0.05 s is two and a half frames; if each wait is rounded
  // up to three frames, 0.06 s, there are about 11. The range allows for both.
  const int puffs = w.spawned("SlidePorohy");
  EXPECT_GE(puffs, 10);
  EXPECT_LE(puffs, 14) << "one every 0.05 s";
}

TEST(GroundSlide, EndingOnStairsKeepsTheButtonsGreyedAndTheLowCollider) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  // StartRun being false is what stands for the stairs here. The slide itself still ends on time,
  // but the buttons and colliders are not put back, unlike at the end of a slide during the run.
  w.pc->StartRun = false;
  w.pc->Slide();
  w.run(1);
  EXPECT_FALSE(w.pc->SlideBool);
  EXPECT_FALSE(w.shown("Buttons/Down"));
  EXPECT_TRUE(w.shown("Buttons/DownDisabled"));
  EXPECT_TRUE(w.col_slide().enabled());
  EXPECT_FALSE(w.col_base().enabled());
}

TEST(GroundSlide, LeavingTheGroundEndsItAtOnceAndStopsTheSound) {
  HeroWorld w;
  w.build_standing();
  w.start_running();
  // At 125 units a second the edge is about 0.4 s away, and 0.1 s of that passes before the slide
  // starts. The hero so leaves the ground well before 0.66 s, and it is the lost ground, not the
  // timer, that ends the slide.
  w.hero->set_position({250, herotest::rest_y});  // 50 units from the edge
  w.run(0.1);
  w.pc->Slide();
  w.frame();
  ASSERT_TRUE(w.pc->SlideBool);
  w.run_until([&] { return !w.pc->m_Grounded; }, 1);
  // The slide reacts on the frame after m_Grounded has turned false.
  w.frame();
  EXPECT_FALSE(w.pc->SlideBool);
  EXPECT_FALSE(w.sound("SlideSound").is_playing());
  EXPECT_TRUE(w.col_base().enabled());
  EXPECT_FALSE(w.col_slide().enabled());
  EXPECT_TRUE(w.shown("Buttons/Down"));
}

TEST(GroundSlide, ASlideStartedDuringADashEndsOnTheFirstGroundedFrameAfterIt) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.start_running();
  w.pc->Dash();
  w.frame();
  // The request is accepted during the dash, so SlideBool is set, but the slide's own work waits:
  // its timer stays at 0 and the standing collider stays on.
  w.pc->Slide();
  w.run(0.1);
  EXPECT_TRUE(w.pc->SlideBool) << "frozen while dashing";
  EXPECT_EQ(w.pc->SlideTimer, 0.f);
  EXPECT_TRUE(w.col_base().enabled());
  w.run_until([&] { return !w.pc->DashBool; }, 0.5);
  // Read before another frame runs. 0.66 is the full slide length, so the next grounded frame
  // finds the slide already over and it never plays out after the dash.
  EXPECT_EQ(w.pc->SlideTimer, 0.66f) << "the dash's end sets the slide as finished";
  w.frame();
  EXPECT_FALSE(w.pc->SlideBool);
}

TEST(AirSlide, DivesThenSlidesOnLanding) {
  HeroWorld w;
  w.build_standing();
  w.start_running();
  w.run(0.2);
  w.pc->Jump();
  w.run(0.15);
  ASSERT_FALSE(w.pc->m_Grounded);
  w.pc->Slide();
  // In the air the same Slide() call sets SlideAir instead of SlideBool; the ground slide waits
  // for the landing.
  EXPECT_TRUE(w.pc->SlideAir);
  EXPECT_FALSE(w.pc->SlideBool);
  w.frame();
  // The dive is made by raising the body's gravity scale from its normal 80 to 250, so whatever
  // ends the dive has to put 80 back.
  EXPECT_EQ(w.body->gravity_scale(), 250.f);
  EXPECT_FALSE(w.shown("Buttons/Down"));
  const double dive = w.run_until([&] { return w.pc->m_Grounded; }, 1);
  EXPECT_LT(dive, 0.5) << "faster than a normal jump's fall";
  // Landing is handled on the frame after the ground is found: gravity goes back, the dive flag
  // clears and the ground slide begins. The colliders are checked one frame later still.
  w.frame();
  EXPECT_EQ(w.body->gravity_scale(), 80.f);
  EXPECT_FALSE(w.pc->SlideAir);
  EXPECT_TRUE(w.pc->SlideBool) << "the landing starts a ground slide";
  w.frame();
  EXPECT_TRUE(w.col_slide().enabled());
}

TEST(AirSlide, ADashCancelsTheDiveAndRestoresNormalGravity) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_standing();
  w.pc->Jump();
  w.run(0.15);
  w.pc->Slide();
  w.frame();
  ASSERT_EQ(w.body->gravity_scale(), 250.f);
  w.pc->Dash();
  // Dash() clears the dive by itself, with no frame in between; a flag left set would start a
  // ground slide on landing.
  EXPECT_FALSE(w.pc->SlideAir);
  EXPECT_EQ(w.body->gravity_scale(), 80.f);
  // Takes in the end of the dash at 0.18 s and the time after it, to show that the dive's gravity
  // does not come back once the dash lets go.
  w.run(1);
  EXPECT_EQ(w.body->gravity_scale(), 80.f);
  EXPECT_FALSE(w.pc->SlideBool) << "no slide on landing";
}

struct StairsCase {
  int dash_unlock;
  bool dash_touched;
};

class Stairs : public ::testing::TestWithParam<StairsCase> {};

TEST_P(Stairs, DisableAndEnableDashAndSlideTouchTheDashButtonOnlyWhenBought) {
  const StairsCase& c = GetParam();
  HeroWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, c.dash_unlock);
  w.build_standing();
  // Enabling comes first because the fixture starts with the dash button greyed: if the dash is
  // not bought it has to stay that way, while the slide button is shown in both rows.
  w.pc->EnableDashAndSlide();
  EXPECT_EQ(w.shown("Buttons/Dash"), c.dash_touched);
  EXPECT_EQ(w.shown("Buttons/DashDisabled"), !c.dash_touched);
  EXPECT_TRUE(w.shown("Buttons/Down"));
  // Both rows end alike, with both buttons greyed, whether or not the dash button was usable
  // before.
  w.pc->DisableDashAndSlide();
  EXPECT_FALSE(w.shown("Buttons/Dash"));
  EXPECT_TRUE(w.shown("Buttons/DashDisabled"));
  EXPECT_FALSE(w.shown("Buttons/Down"));
  EXPECT_TRUE(w.shown("Buttons/DownDisabled"));
}

INSTANTIATE_TEST_SUITE_P(Table, Stairs, ::testing::Values(StairsCase{0, false}, StairsCase{1, true}));

// ---- magnet ----------------------------------------------------------------------------------------

TEST(Magnet, FieldOnForTheDurationThenOff) {
  HeroWorld w;
  w.prefs().set<int>(game::keys::MagnetUpgrades, 2);
  w.build_standing();
  EXPECT_FALSE(w.shown("Character/Magnit"));
  // Setting the flag is all it takes to start the magnet; the controller's frame then shows the
  // field and runs the timer.
  w.pc->MagnetBool = true;
  w.frame();
  EXPECT_TRUE(w.shown("Character/Magnit"));
  w.run(12.8);
  EXPECT_TRUE(w.shown("Character/Magnit"));
  w.run(0.4);
  EXPECT_FALSE(w.shown("Character/Magnit"));
  EXPECT_FALSE(w.pc->MagnetBool);
  // Back to zero, so that the next magnet gets its whole duration.
  EXPECT_EQ(w.pc->MagnetTimer, 0.f);
}

}  // namespace
