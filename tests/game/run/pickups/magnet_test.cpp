// The magnet: the pick-up that switches it on (and its doubled time with the double-reward bonus),
// the field that draws pick-ups in by magnet level, and pick-ups flying to the hero.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody2d.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/run/pickups/pickup_world.hpp"

namespace {

using pickuptest::PickupWorld;

// Puts a pick-up on the standing hero and lets it be taken.
void hand_over(PickupWorld& w, const std::string& name) {
  // The Ref outlives the item, which is removed once the hero takes it. The callers count the two
  // frames below as part of the magnet's time.
  eng::Ref<eng::GameObject> item = &w.place(name, w.hero->position().x, w.hero->position().y);
  w.frame();
  w.frame();
  // A failed ASSERT leaves this helper and not the calling test, which carries on with its own
  // checks.
  ASSERT_TRUE(PickupWorld::gone(item)) << name << " was not taken";
}

// Seconds until the hero's magnet goes off, or -1.
double magnet_time_left(PickupWorld& w, double max_seconds = 60) {
  // Time is counted from this call, not from the pick-up. After hand_over up to two frames, 0.04
  // s, have already gone, which the callers' tolerances of 0.1 s and 0.15 s absorb.
  return w.run_until([&] { return !w.pc->MagnetBool; }, max_seconds);
}

// One row: the upgrade level and the bonus flag at the moment of the pick-up, and how long the
// magnet must then last.
struct DoublingCase {
  const char* what;
  int x2_level;
  bool bonus;
  double lasts;  // seconds, for a magnet duration of 13
};
class MagnetPickUp : public ::testing::TestWithParam<DoublingCase> {};

TEST_P(MagnetPickUp, LastsItsDurationOrTwiceThatWithTheBonusFromLevelFour) {
  const DoublingCase& c = GetParam();
  PickupWorld w;
  // The level has to be in the save store before build_run, because the hero takes its magnet
  // duration from it when created.
  w.prefs().set<int>(game::keys::MagnetUpgrades, 2);  // 13 s
  w.prefs().set<int>(game::keys::X2Upgrades, c.x2_level);
  w.build_run();
  // The flag is set directly instead of placing an X2, so no bonus pick-up's own timing enters the
  // measurement.
  w.counter->X2Bonus = c.bonus;
  w.counter->X2Duration = 1000;  // the bonus outlasts the test
  hand_over(w, "Magnet");
  EXPECT_TRUE(w.pc->MagnetBool) << c.what;
  EXPECT_TRUE(w.pc->Magnit->active_self()) << "the field is out";
  EXPECT_NEAR(magnet_time_left(w), c.lasts, 0.1) << c.what;
  // The field object has to go out together with MagnetBool; left active, it would go on drawing
  // pick-ups in.
  EXPECT_FALSE(w.pc->Magnit->active_self());
}

INSTANTIATE_TEST_SUITE_P(Table, MagnetPickUp,
                         ::testing::Values(DoublingCase{"no bonus", 4, false, 13},
                                           DoublingCase{"bonus below level four", 3, true, 13},
                                           DoublingCase{"bonus at level four", 4, true, 26},
                                           DoublingCase{"bonus at level six", 6, true, 26}));

// One row: a first magnet at time 0 and a second at second_at. Both times count from just before
// the first is placed, so ends_at is a moment on that clock and not a remaining time.
struct SecondCase {
  const char* what;
  bool first_doubled;
  bool bonus_at_second;
  double second_at;  // seconds after the first
  double ends_at;    // seconds after the first
};
class SecondMagnet : public ::testing::TestWithParam<SecondCase> {};

TEST_P(SecondMagnet, RestartsANormalMagnetButNeverShortensADoubledOne) {
  const SecondCase& c = GetParam();
  PickupWorld w;
  w.prefs().set<int>(game::keys::MagnetUpgrades, 2);  // 13 s
  w.prefs().set<int>(game::keys::X2Upgrades, 4);
  w.build_run();
  w.counter->X2Duration = 1000;
  w.counter->X2Bonus = c.first_doubled;
  const double t0 = w.now();
  hand_over(w, "Magnet");
  // hand_over has already used up some frames, so they are taken off the wait; for second_at = 5
  // the run lasts about 4.96 s and the second magnet is placed at 5 s.
  w.run(c.second_at - (w.now() - t0));
  // Changed between the two pick-ups, so the first magnet keeps the length it was given while the
  // second is judged by the new flag.
  w.counter->X2Bonus = c.bonus_at_second;
  hand_over(w, "Magnet");
  const double left = magnet_time_left(w);
  // A result of -1 would mean the magnet never went off within the limit, and the end time below
  // would then say nothing.
  ASSERT_GE(left, 0) << c.what;
  EXPECT_NEAR(w.now() - t0, c.ends_at, 0.15) << c.what;
}

// With 13 s plain and 26 s doubled: a plain one retaken at 5 ends at 5 + 13 = 18. A doubled one at
// 5 has 21 s left, more than 13, so it keeps its end at 26. At 16 it has 10 s left, less than 13,
// so it restarts and ends at 16 + 13 = 29. With the bonus on, 5 + 26 = 31.
INSTANTIATE_TEST_SUITE_P(
    Table, SecondMagnet,
    ::testing::Values(SecondCase{"a normal magnet restarts", false, false, 5, 18},
                      SecondCase{"a doubled one in its first half keeps its time", true, false, 5, 26},
                      SecondCase{"a doubled one in its second half restarts", true, false, 16, 29},
                      SecondCase{"taken during the bonus, doubled again from then", true, true, 5, 31}));

// ---- the field draws pick-ups in -------------------------------------------------------------------

struct AttractionCase {
  // The template's name in the content; it is also what the failure messages print.
  const char* name;
  int magnet_level;
  bool attracted;
};
class MagnetField : public ::testing::TestWithParam<AttractionCase> {};

TEST_P(MagnetField, DrawsInWhatTheMagnetLevelAllows) {
  const AttractionCase& c = GetParam();
  PickupWorld w;
  w.prefs().set<int>(game::keys::MagnetUpgrades, c.magnet_level);
  w.build_run();
  // The magnet is switched on by hand, with a duration far beyond the 1.5 s watched below, so no
  // Magnet pick-up is needed and it cannot run out midway.
  w.pc->MagnetDuration = 1000;
  w.pc->MagnetBool = true;
  w.frame();
  // Inside the field (radius 48), well clear of the hero's own colliders.
  const eng::Vec2 at = w.hero->position() + eng::Vec2{40, 12};
  // The offset (40, 12) is about 41.8 units long, inside the radius of 48, so an item that stays
  // put does so because of its kind and the magnet level, not its distance.
  eng::Ref<eng::GameObject> item = &w.place(c.name, at.x, at.y);
  const double t = w.run_until([&] { return PickupWorld::gone(item); }, 1.5);
  if (c.attracted) {
    EXPECT_GE(t, 0) << c.name << " at magnet level " << c.magnet_level << " should fly to the hero";
  } else {
    // run_until gives -1 when the limit passes, so an item that stays uses up the full 1.5 s
    // before its position is compared.
    EXPECT_LT(t, 0) << c.name << " at magnet level " << c.magnet_level << " should stay";
    ASSERT_FALSE(PickupWorld::gone(item));
    EXPECT_EQ(item->position(), at) << "it did not move";
  }
}

// Where a kind has a threshold, the rows sit on both sides of it: Ruby at 2 and 3, X2 and Leaf at
// 3 and 4. Crystals come at level 0, and the Magnet pick-up not even at 6, as its template has no
// Magnited to enable.
INSTANTIATE_TEST_SUITE_P(Table, MagnetField,
                         ::testing::Values(AttractionCase{"Crystal1", 0, true}, AttractionCase{"Crystal3", 0, true},
                                           AttractionCase{"Ruby", 2, false}, AttractionCase{"Ruby", 3, true},
                                           AttractionCase{"FirstRuby", 3, true}, AttractionCase{"X2", 3, false},
                                           AttractionCase{"X2", 4, true}, AttractionCase{"Leaf", 3, false},
                                           AttractionCase{"Leaf", 4, true}, AttractionCase{"Magnet", 6, false}));

TEST(MagnetField, TheFieldAloneCollectsNothing) {
  PickupWorld w;
  w.build_run();
  // A crystal inside the field whose flight is switched off stays where it is, uncollected.
  eng::GameObject& crystal = w.place("Crystal1", w.hero->position().x + 40, w.hero->position().y + 12);
  // With speed 0 the crystal can be enabled by the field yet never travel to the hero, which
  // separates being touched by the field from being collected.
  crystal.get_component<game::Magnited>()->speed = 0;
  w.pc->MagnetDuration = 1000;
  w.pc->MagnetBool = true;
  w.run(0.5);
  EXPECT_FALSE(crystal.removal_pending());
  // Without this check the test would also pass if the field had never reached the crystal.
  EXPECT_TRUE(crystal.get_component<game::Magnited>()->enabled()) << "the field did touch it";
  EXPECT_EQ(w.counter->EarnedCrystals, 0.f);
}

// ---- flying to the hero ------------------------------------------------------------------------------

TEST(Magnited, FliesStraightAtTheHeroAtItsSpeedAndKeepsOnAfterTheMagnetEnds) {
  PickupWorld w;
  w.build_run();
  // 300 across and 400 up is a 3-4-5 triangle, so the flight is exactly 500 units long, and the
  // crystal starts far outside the magnet field.
  eng::GameObject& crystal = w.place("Crystal1", w.hero->position().x + 300, w.hero->position().y + 400);
  auto* fly = crystal.get_component<game::Magnited>();
  ASSERT_FALSE(fly->enabled()) << "pick-ups start still";
  w.frame();
  EXPECT_EQ(crystal.get_component<eng::Rigidbody2D>()->velocity(), eng::Vec2{});
  fly->set_enabled(true);
  // Checked with no frame in between: the target is found at the moment of enabling, not on the
  // first update.
  EXPECT_EQ(fly->target.get(), w.hero);
  w.frame();
  // moveDirection is not a unit vector; its length is the speed itself.
  EXPECT_NEAR(fly->moveDirection.length(), fly->speed, 1e-3);
  EXPECT_NEAR(fly->moveDirection.x / fly->moveDirection.y, 300.f / 400.f, 0.02f) << "toward the hero";
  EXPECT_FALSE(w.pc->MagnetBool) << "no magnet on: it follows all the same";
  const float speed = fly->speed;  // the pick-up (and its Magnited) is gone once collected
  eng::Ref<eng::GameObject> item = &crystal;
  const double t = w.run_until([&] { return PickupWorld::gone(item); }, 3);
  ASSERT_GE(t, 0);
  EXPECT_NEAR(t, (500.f - 15) / speed, 0.1) << "500 units at its speed, less the touching radii";
  EXPECT_EQ(w.counter->EarnedCrystals, 1.f);
}

TEST(Magnited, FollowsTheHeroWhileItDashes) {
  PickupWorld w;
  w.build_run();
  // The tag is changed before the flight is enabled, because enabling is when the target is looked
  // up; the hero has to be found under its dashing tag too.
  w.hero->set_tag("Player's Dash");
  eng::GameObject& ruby = w.place("Ruby", 200, 100);
  auto* fly = ruby.get_component<game::Magnited>();
  fly->set_enabled(true);
  EXPECT_EQ(fly->target.get(), w.hero);
}

TEST(Magnited, OnTheTargetItStandsStillInsteadOfFlyingOff) {
  PickupWorld w;
  w.build_run();
  // The body is its own target, so the offset to it is zero from the first frame. Normalising a
  // zero vector divides by zero, and the resulting NaN would fail both comparisons below.
  w.spawn(R"({"name": "Still", "position": [500, 500], "components": [
      {"type": "Rigidbody2D", "body_type": "kinematic"}, {"type": "Magnited", "rb": "Still", "speed": 300,
       "target": "Still", "enabled": false}]})");
  auto& fly = w.get<game::Magnited>("Still");
  fly.set_enabled(true);
  w.run(0.1);
  EXPECT_EQ(fly.moveDirection, eng::Vec2{});
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the comma inside the braces.
  EXPECT_EQ(w.find("Still").position(), (eng::Vec2{500, 500}));
}

}  // namespace
