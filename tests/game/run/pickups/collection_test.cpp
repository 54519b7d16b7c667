// Collecting the pick-ups from the hero's side: a running and a sliding hero touching each pick-up
// collects it once, with its effect and its sound; anything else that touches it does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/run/pickups/pickup_world.hpp"

namespace {

using pickuptest::PickupWorld;

// What one pick-up gives; `got` reads it back from the world after the collection.
struct PickupCase {
  const char* name;
  const char* effect;  // spawned on collection, or null
  float expected;
  std::function<float(PickupWorld&)> got;
};

float earned_crystals(PickupWorld& w) { return w.counter->EarnedCrystals; }
float earned_rubies(PickupWorld& w) { return w.counter->EarnedRubies; }

const PickupCase pickup_cases[] = {
    {"Crystal1", "CrystalEffect", 1, earned_crystals},
    {"Crystal2", "CrystalEffect", 2, earned_crystals},
    {"Crystal3", "CrystalEffect", 5, earned_crystals},
    {"Ruby", "RubyEffect", 1, earned_rubies},
    {"FirstRuby", "RubyEffect", 1, earned_rubies},
    {"X2", nullptr, 1, [](PickupWorld& w) { return w.counter->X2Bonus ? 1.f : 0.f; }},
    {"Magnet", nullptr, 1, [](PickupWorld& w) { return w.pc->MagnetBool ? 1.f : 0.f; }},
    // The hero has the dash and no charge left: a leaf gives one back.
    {"Leaf", "BonusEffect", 1, [](PickupWorld& w) { return w.pc->CurrentEnergy; }},
};

struct HeroCase {
  const char* how;
  bool sliding;
};

class Collection : public ::testing::TestWithParam<std::tuple<PickupCase, HeroCase>> {};

TEST_P(Collection, TheHeroTouchingAPickupCollectsItOnce) {
  const auto& [pickup, hero] = GetParam();
  PickupWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_run();
  w.pc->CurrentEnergy = 0;
  // Low enough for the sliding hero's collider as well as the standing one.
  eng::Ref<eng::GameObject> item = &w.place(pickup.name, 80, 8);
  w.start_running();
  if (hero.sliding) {
    w.frame();
    w.pc->Slide();
  }
  bool sliding_when_taken = false;
  int voices_before = 0, voices_after = 0;
  const double t = w.run_until(
      [&] {
        voices_before = voices_after;
        voices_after = w.engine->audio().voices();
        sliding_when_taken = w.pc->SlideBool;
        return PickupWorld::gone(item);
      },
      2);
  ASSERT_GE(t, 0) << pickup.name << " was not collected";
  EXPECT_EQ(sliding_when_taken, hero.sliding) << hero.how;
  EXPECT_EQ(pickup.got(w), pickup.expected) << pickup.name << ", " << hero.how;
  EXPECT_GT(voices_after, voices_before) << "the pick-up sound starts as it is taken";
  if (pickup.effect) {
    EXPECT_EQ(w.alive(pickup.effect), 1) << pickup.name;
  }
  w.run(0.5);
  EXPECT_EQ(pickup.got(w), pickup.expected) << "collected only once";
  if (pickup.effect) {
    EXPECT_EQ(w.alive(pickup.effect), 0) << "the sparkle is short";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Collection,
                         ::testing::Combine(::testing::ValuesIn(pickup_cases),
                                            ::testing::Values(HeroCase{"running", false}, HeroCase{"sliding", true})));

// A body that is not the hero passes through every pick-up and takes nothing.
class NotTheHero : public ::testing::TestWithParam<PickupCase> {};

TEST_P(NotTheHero, AnotherBodyLeavesThePickUpWhereItIs) {
  const PickupCase& pickup = GetParam();
  PickupWorld w;
  w.prefs().set<int>(game::keys::DashUnlock, 1);
  w.build_run();
  w.pc->CurrentEnergy = 0;
  eng::Ref<eng::GameObject> item = &w.place(pickup.name, 150, 60);
  w.spawn(R"({"name": "Rock", "layer": "Player", "position": [100, 60], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0, "mass": 1},
      {"type": "BoxCollider2D", "size": [20, 20]}]})");
  w.get<eng::Rigidbody2D>("Rock").set_velocity({200, 0});
  w.run(0.6);
  ASSERT_GT(w.find("Rock").position().x, 200.f) << "the rock went through the pick-up";
  EXPECT_FALSE(PickupWorld::gone(item)) << pickup.name;
  EXPECT_EQ(pickup.got(w), 0.f) << pickup.name;
  EXPECT_EQ(w.prefs().get<int>(game::keys::TutorialIsFinished, 0), pickup.name == std::string("FirstRuby") ? 1 : 0)
      << "the tutorial's ruby counts any touch";
}

INSTANTIATE_TEST_SUITE_P(Table, NotTheHero, ::testing::ValuesIn(pickup_cases));

TEST(Collection, TheTutorialsRubyMarksTheTutorialDone) {
  PickupWorld w;
  w.build_run();
  eng::Ref<eng::GameObject> ruby = &w.place("FirstRuby", 60, 20);
  EXPECT_EQ(w.prefs().get<int>(game::keys::TutorialIsFinished, 0), 0);
  w.start_running();
  ASSERT_GE(w.run_until([&] { return PickupWorld::gone(ruby); }, 2), 0);
  EXPECT_EQ(w.prefs().get<int>(game::keys::TutorialIsFinished, 0), 1);
}

TEST(Collection, WithoutARunCounterAPickUpIsStillTaken) {
  PickupWorld w;
  w.build();  // no "Admob" in this world
  w.hero->add_component<game::Damage>();
  w.run(0.1);
  eng::Ref<eng::GameObject> crystal = &w.place("Crystal1", 60, 20);
  eng::Ref<eng::GameObject> bonus = &w.place("X2", 90, 20);
  w.start_running();
  EXPECT_GE(w.run_until([&] { return PickupWorld::gone(crystal) && PickupWorld::gone(bonus); }, 2), 0);
}

}  // namespace
