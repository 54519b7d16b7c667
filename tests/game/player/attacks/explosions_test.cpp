// The explosions: when their colliders hurt, when they go, the explosion's sound under the mute
// switch, the leaf pick-up's burst at the top leaf level, and their hits on an enemy.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/player/attacks/ExplosionScript.hpp"
#include "game/player/attacks/LeafExplosionScript.hpp"
#include "game/progress/keys.hpp"
#include "tests/game/player/hero_fixture.hpp"

namespace {

using herotest::HeroWorld;

// Seconds after the explosion appeared, and whether its collider is on then; `gone` once removed.
struct Sample {
  double at;
  bool on;
  bool gone;
};

// The samples of one case must be in ascending time order, because the test only ever steps the
// world forward. The name picks the template and also becomes the test's suffix, so it may hold
// only letters and digits.
struct TimingCase {
  const char* name;
  std::vector<Sample> samples;
};

class ExplosionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ExplosionTiming, ColliderOnlyInItsWindowAndRemovedOnTime) {
  const TimingCase& c = GetParam();
  HeroWorld w;
  w.build_standing();
  const double t0 = w.now();
  // The start time is read just before this call with no frame in between, so the sample times
  // count from the moment the object appears.
  eng::GameObject& e = w.scene().instantiate(w.engine->content().template_named(c.name), {300, 200});
  eng::Ref<eng::Collider2D> col(e.get_component<eng::Collider2D>());
  // This reference turns false once the object is removed, so it is what the later checks ask; the
  // plain reference e must not be used after that point.
  eng::Ref<eng::GameObject> ref(&e);
  ASSERT_TRUE(col);
  EXPECT_FALSE(col->enabled()) << "off when it appears";
  for (const Sample& s : c.samples) {
    while (w.now() < t0 + s.at) w.frame();
    // Once the object is gone its collider is gone too, so this branch has to skip the checks
    // below, which go through col.
    if (s.gone) {
      EXPECT_FALSE(ref) << c.name << " at " << s.at << " s";
      continue;
    }
    ASSERT_TRUE(ref) << c.name << " at " << s.at << " s";
    EXPECT_EQ(col->enabled(), s.on) << c.name << " at " << s.at << " s";
    EXPECT_EQ(col->in_world(), s.on) << c.name << " at " << s.at << " s";
  }
}

// The samples sit in pairs around each change. For LeafExplosion the collider is off at 0.16 s, on
// at 0.24 s and off again at 0.34 s, yet the object itself stays until between 0.96 and 1.04 s.
INSTANTIATE_TEST_SUITE_P(
    Table, ExplosionTiming,
    ::testing::Values(TimingCase{"Explosion",
                                 {{0.26, false, false}, {0.34, true, false}, {0.76, true, false}, {0.84, false, true}}},
                      TimingCase{"FireballHit", {{0.26, false, false}, {0.34, true, false}, {0.84, false, true}}},
                      TimingCase{"LeafExplosion",
                                 {{0.16, false, false},
                                  {0.24, true, false},
                                  {0.34, false, false},
                                  {0.96, false, false},
                                  {1.04, false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

class ExplosionSound : public ::testing::TestWithParam<int> {};

TEST_P(ExplosionSound, SilentWhileSoundsAreMuted) {
  const int mute = GetParam();
  HeroWorld w;
  // With -1 the key is never written, which covers a player without a stored setting. Of the
  // stored values 0, 1 and 2, only 1 mutes.
  if (mute >= 0) w.prefs().set<int>(game::keys::MuteSound, mute);
  w.build_standing();
  eng::GameObject& e = w.scene().instantiate(w.engine->content().template_named("Explosion"), {300, 200});
  w.frame();
  auto& script = *e.get_component<game::ExplosionScript>();
  auto& sound = *e.get_component<eng::AudioSource>();
  EXPECT_EQ(script.Sound.get(), &sound);
  EXPECT_EQ(script.MuteSound, mute == 1 ? 1 : 0) << "a stray 2 reads as not muted";
  EXPECT_EQ(sound.enabled(), mute != 1) << "MuteSound " << mute;
  EXPECT_EQ(sound.is_playing(), mute != 1) << "MuteSound " << mute;
}

INSTANTIATE_TEST_SUITE_P(Table, ExplosionSound, ::testing::Values(-1, 0, 1, 2));

// The leaf pick-up bursts only at the top leaf level.
class LeafPickUpBurst : public ::testing::TestWithParam<int> {};

TEST_P(LeafPickUpBurst, BurstsAtTheTopLeafLevel) {
  const int level = GetParam();
  HeroWorld w;
  w.prefs().set<int>(game::keys::LeafUpgrades, level);
  w.build_standing();
  w.scene().instantiate(w.engine->content().template_named("Leaf"), {40, 22});
  w.start_running();
  // A run at 125 units a second covers about 75 units in 0.6 s, enough to carry a hero starting
  // near x = 0 past the leaf at x = 40.
  w.run(0.6);
  int bursts = 0;
  // Each comparison adds 0 or 1. Counting live objects is enough here, since a LeafExplosion lasts
  // about 1 s and cannot have come and gone within the 0.6 s run.
  for (const auto& o : w.scene().objects()) bursts += o->name() == "LeafExplosion";
  EXPECT_EQ(bursts, level >= 6 ? 1 : 0) << "LeafUpgrades " << level;
}

INSTANTIATE_TEST_SUITE_P(Table, LeafPickUpBurst, ::testing::Values(0, 5, 6));

// An Enemy1 standing in the blast: hit once while the collider is on, by 4 per damage tier.
class ExplosionHit : public ::testing::TestWithParam<const char*> {};

TEST_P(ExplosionHit, HurtsAnEnemyInsideOnceWhileItsColliderIsOn) {
  HeroWorld w;
  // Three tiers at 4 damage each make the expected hit 12, leaving 38 of 50. A second hit would
  // leave 26, so repeated damage would show.
  for (int i = 1; i <= 3; ++i) w.prefs().set(game::keys::DamageTiers.key(i), 1);
  w.build_standing();
  eng::GameObject& enemy = w.spawn(R"({"name": "Beetle", "layer": "Enemy", "position": [200, 10], "components": [
      {"type": "Rigidbody2D", "gravity_scale": 80, "constraints": ["freeze_rotation"]},
      {"type": "BoxCollider2D", "size": [30, 18]},
      {"type": "Enemy1", "currenthealth": 50, "maxhealth": 50, "regenRate": 0, "distance": 0}]})");
  auto& health = *enemy.get_component<game::Enemy1>();
  w.run(0.2);
  w.scene().instantiate(w.engine->content().template_named(GetParam()), {205, 15});
  // 0.15 s is earlier than either template's collider comes on: LeafExplosion is still off at 0.16
  // s and Explosion at 0.26 s.
  w.run(0.15);
  EXPECT_EQ(health.currenthealth, 50.f) << "nothing before the collider is on";
  // This reaches 1.15 s after the blast appeared, when both kinds have been removed, so no further
  // hit can follow the check.
  w.run(1);
  EXPECT_EQ(health.currenthealth, 50.f - 12.f) << GetParam() << ": one hit of 4 per tier bought";
}

INSTANTIATE_TEST_SUITE_P(Table, ExplosionHit, ::testing::Values("Explosion", "LeafExplosion"));

}  // namespace
