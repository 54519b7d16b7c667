// The chase: the avalanche takes the hero's height and moves at it at `speed`; the distance sets
// the camera's shake bools, the rumble and the ducking of the run music; a touch takes the hero's
// health, and nothing else's.
#include "game/world/chase/Avalanche.hpp"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.hpp"
#include "game/run/Damage.hpp"
#include "tests/game/world/chase/chase_world.hpp"

namespace {

using chasetest::ChaseWorld;

TEST(Avalanche, FindsItsOwnBodyAndRumbleAndStartsSlow) {
  ChaseWorld w;
  EXPECT_EQ(w.av->rb.get(), w.find("Avalanche").get_component<eng::Rigidbody2D>());
  EXPECT_EQ(w.av->Sound.get(), w.find("Avalanche").get_component<eng::AudioSource>());
  EXPECT_EQ(game::Avalanche{}.speed, 10.f) << "the default before the scene sets one";
}

struct ChaseCase {
  eng::Vec2 hero;      // relative to the avalanche
  eng::Vec2 velocity;  // at speed 120
};

class Chase : public ::testing::TestWithParam<ChaseCase> {};

TEST_P(Chase, TakesTheHerosHeightAndMovesStraightAtIt) {
  const ChaseCase c = GetParam();
  ChaseWorld w(120);
  w.find("Avalanche").set_position({50, 10});
  w.hero->set_position(eng::Vec2{50, 10} + c.hero);
  w.frame();
  const eng::Vec2 p = w.av->object().position();
  EXPECT_FLOAT_EQ(p.y, 10 + c.hero.y) << "at the hero's height at once";
  EXPECT_NEAR(w.av->moveDirection.x, c.velocity.x, 1e-3f);
  EXPECT_NEAR(w.av->moveDirection.y, c.velocity.y, 1e-3f);
  EXPECT_NEAR(w.av->rb->velocity().x, c.velocity.x, 1e-3f);
  EXPECT_NEAR(w.av->rb->velocity().y, c.velocity.y, 1e-3f);
  EXPECT_NEAR(w.av->distance, std::fabs(c.hero.x), 1e-3f);
  // One second on: 120 units further along, still level with the hero.
  w.run(1);
  const eng::Vec2 q = w.av->object().position();
  EXPECT_NEAR(q.x - p.x, c.velocity.x, 120 * 0.04f);
  EXPECT_FLOAT_EQ(q.y, p.y);
}

INSTANTIATE_TEST_SUITE_P(Table, Chase,
                         ::testing::Values(ChaseCase{{900, 0}, {120, 0}},      // behind the hero
                                           ChaseCase{{700, 60}, {120, 0}},     // the hero in the air
                                           ChaseCase{{-800, -40}, {-120, 0}},  // the hero behind it
                                           ChaseCase{{0, 0}, {0, 0}}));        // right on it: no direction

TEST(Chase, StopsWhenTheHeroIsGone) {
  ChaseWorld w(120);
  w.hero_ahead(500);
  w.run(0.5);
  w.scene().destroy(*w.hero);
  w.run(0.1);  // the removal lands at the end of its frame; the step after it still moves
  const float x = w.av->object().position().x;
  w.run(0.5);
  EXPECT_FLOAT_EQ(w.av->object().position().x, x);
  EXPECT_EQ(w.av->rb->velocity(), (eng::Vec2{0, 0}));
}

struct ShakeCase {
  float before;  // a distance one frame earlier, 0 for none
  float distance;
  bool lvl1, lvl2, lvl3;
  float rumble;  // volume and pitch
  float music;
};

class ShakeAndSound : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(ShakeAndSound, FollowTheDistance) {
  const ShakeCase c = GetParam();
  ChaseWorld w;
  if (c.before > 0) w.hero_ahead(c.before);
  w.hero_ahead(c.distance);
  EXPECT_FLOAT_EQ(w.av->distance, c.distance);
  EXPECT_EQ(w.cam->get_bool("ShakeLvl1"), c.lvl1);
  EXPECT_EQ(w.cam->get_bool("ShakeLvl2"), c.lvl2);
  EXPECT_EQ(w.cam->get_bool("ShakeLvl3"), c.lvl3);
  EXPECT_NEAR(w.rumble().volume(), c.rumble, 1e-5f);
  EXPECT_NEAR(w.rumble().pitch(), c.rumble, 1e-5f);
  EXPECT_NEAR(w.music->volume(), c.music, 1e-5f);
  EXPECT_EQ(w.cam->ignored_calls(), 0) << "the camera's animation has every shake parameter";
}

// Rumble and pitch are 1 − d/1500 between 100 and 1500, the music d/2000; the shake bands are
// (1000, ∞), (650, 1000), (500, 650) and below 500. A distance exactly on a bound changes nothing
// of what that bound decides.
INSTANTIATE_TEST_SUITE_P(Table, ShakeAndSound,
                         ::testing::Values(ShakeCase{0, 2000, false, false, false, 0, 0.75f},
                                           ShakeCase{0, 1200, false, false, false, 0.2f, 0.6f},
                                           ShakeCase{0, 800, true, false, false, 1 - 800.f / 1500, 0.4f},
                                           ShakeCase{0, 600, false, true, false, 0.6f, 0.3f},
                                           ShakeCase{0, 300, false, false, true, 0.8f, 0.15f},
                                           // On the shake bounds the bools stay as they were; the sound still follows.
                                           ShakeCase{600, 1000, false, true, false, 1 - 1000.f / 1500, 0.5f},
                                           ShakeCase{300, 650, false, false, true, 1 - 650.f / 1500, 0.325f},
                                           ShakeCase{800, 500, true, false, false, 1 - 500.f / 1500, 0.25f},
                                           // On the sound bounds the music stays; at 1500 the shake step (above 1000)
                                           // has silenced the rumble.
                                           ShakeCase{1200, 1500, false, false, false, 0, 0.6f},
                                           ShakeCase{300, 100, false, false, true, 0.8f, 0.15f}));

TEST(ShakeAndSound, CloseUpTheRumbleDiesAwayAndTheMusicComesBack) {
  ChaseWorld w;
  w.hero_ahead(1200);
  for (int k = 1; k <= 10; ++k) {
    w.hero_ahead(50);
    EXPECT_NEAR(w.rumble().volume(), 0.2f - 0.005f * k, 1e-5f) << "frame " << k;
    EXPECT_NEAR(w.rumble().pitch(), 0.2f - 0.005f * k, 1e-5f) << "frame " << k;
    EXPECT_NEAR(w.music->volume(), 0.6f + 0.005f * k, 1e-5f) << "frame " << k;
  }
  EXPECT_TRUE(w.cam->get_bool("ShakeLvl3"));
  for (int k = 0; k < 50; ++k) w.hero_ahead(50);
  EXPECT_EQ(w.rumble().volume(), 0.f);
  EXPECT_LE(w.rumble().pitch(), 0.f);
  EXPECT_NEAR(w.music->volume(), 0.75f, 1e-6f) << "back up to full, not past it";
  EXPECT_TRUE(w.rumble().is_playing()) << "the loop runs on, silent";
}

// What the avalanche touches: only an object tagged "Player" loses health, and only on a layer
// that hazards reach.
struct TouchCase {
  const char* tag;
  const char* layer;
  bool hurt;
};

class Touch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(Touch, TakesTheHerosHealthOnly) {
  const TouchCase c = GetParam();
  ChaseWorld w(400, std::string(R"({"name": "Hero", "tag": ")") + c.tag + R"(", "layer": ")" + c.layer +
                        R"(", "position": [300, 0], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0, "constraints": ["freeze_rotation"]},
      {"type": "BoxCollider2D", "size": [20, 40]},
      {"type": "Damage"}]})");
  const auto& health = w.get<game::Damage>("Hero");
  w.run(1);
  EXPECT_LT(w.av->distance, 50.f) << "the avalanche is over it";
  if (c.hurt)
    EXPECT_LT(health.currenthealth, 0.02f) << "one touch takes it all";
  else
    EXPECT_EQ(health.currenthealth, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Table, Touch,
                         ::testing::Values(TouchCase{"Player", "Player", true}, TouchCase{"Enemy", "Player", false},
                                           TouchCase{"Untagged", "Default", false},
                                           TouchCase{"Player's Dash", "Player", false},   // dashing through
                                           TouchCase{"Player", "ImmunePlayer", false}));  // dying or revived

TEST(Touch, EachNewContactHitsAgain) {
  ChaseWorld w(0, R"({"name": "Hero", "tag": "Player", "layer": "Player", "position": [2000, 0], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 0, "constraints": ["freeze_rotation"]},
      {"type": "BoxCollider2D", "size": [20, 40]},
      {"type": "Damage"}]})");
  auto& health = w.get<game::Damage>("Hero");
  for (int touch = 1; touch <= 2; ++touch) {
    w.hero->set_position({60, 0});
    w.run(0.1);
    EXPECT_LT(health.currenthealth, 0.02f) << "touch " << touch;
    w.hero->set_position({2000, 0});
    w.run(0.1);
    // Back to full health and onto the hero's normal layer, as after a revive's protected window.
    health.ChangeHealth(1);
    w.hero->set_layer(w.layer("Player"));
  }
}

}  // namespace

// A touch that begins while the hero wears the dash's tag spares it, but the avalanche stays
// over a hero it has caught: once the tag is back and the touch still holds, it hurts then. A
// touch that ended first, or a hero moved meanwhile to the layer the avalanche does not reach,
// is not hurt by the tag's return (the protected hero is hurt once its layer is back).
struct SparedCase {
  const char* name;
  bool leaves_first;      // the hero is out of the avalanche before the tag comes back
  bool immune_meanwhile;  // ... or on "ImmunePlayer" while it does
  bool hurt_when_tag_back;
};

class SparedTouch : public ::testing::TestWithParam<SparedCase> {};

TEST_P(SparedTouch, HurtsWhenTheTagComesBackWhileItStillHolds) {
  const SparedCase c = GetParam();
  ChaseWorld w(0, R"({"name": "Hero", "tag": "Player's Dash", "layer": "Player", "position": [60, 0],
      "components": [
        {"type": "Rigidbody2D", "gravity_scale": 0, "constraints": ["freeze_rotation"]},
        {"type": "BoxCollider2D", "size": [20, 40]},
        {"type": "Damage"}]})");
  auto& health = w.get<game::Damage>("Hero");
  w.run(0.2);
  ASSERT_EQ(health.currenthealth, 1.f) << "the dash's tag spares it";
  if (c.leaves_first) w.hero->set_position({2000, 0});
  if (c.immune_meanwhile) w.hero->set_layer(w.layer("ImmunePlayer"));
  w.run(0.1);
  w.hero->set_tag("Player");
  w.run(0.1);
  EXPECT_EQ(health.currenthealth < 0.02f, c.hurt_when_tag_back);
  if (c.hurt_when_tag_back) {
    health.ChangeHealth(1);
    w.run(0.5);
    EXPECT_EQ(health.currenthealth, 1.f) << "the touch that began counts once";
  }
  if (c.immune_meanwhile) {
    w.hero->set_layer(w.layer("Player"));
    w.run(0.1);
    EXPECT_LT(health.currenthealth, 0.02f) << "the protection's end begins the touch";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SparedTouch,
                         ::testing::Values(SparedCase{"StillOverIt", false, false, true},
                                           SparedCase{"LeftFirst", true, false, false},
                                           SparedCase{"ProtectedMeanwhile", false, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });
