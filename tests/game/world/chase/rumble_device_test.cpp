// The rumble and the music as OpenAL plays them: the volumes and the rumble's pitch reach the
// device, and a silenced rumble (pitch 0 in the game) reaches it with a small pitch above 0,
// the lowest OpenAL takes.
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "tests/game/world/chase/chase_world.hpp"

namespace {

using chasetest::ChaseWorld;

eng::Audio::DeviceSource on_device(const eng::Audio& a, const eng::AudioSource& s) {
  eng::Audio::DeviceSource d;
  EXPECT_TRUE(a.device_source(s.voice(), d)) << "the source should be playing on a device channel";
  return d;
}

TEST(RumbleOnTheDevice, VolumeAndPitchReachOpenAL) {
  ChaseWorld w(0, chasetest::plain_hero, true);
  const eng::Audio& a = w.engine->audio();
  ASSERT_TRUE(a.has_device()) << a.device_note();
  struct Case {
    float distance, rumble, music;
  };
  for (const Case c : {Case{1200, 0.2f, 0.6f}, Case{300, 0.8f, 0.15f}, Case{750, 0.5f, 0.375f}}) {
    w.hero_ahead(c.distance);
    const eng::Audio::DeviceSource r = on_device(a, w.rumble());
    EXPECT_TRUE(r.playing && r.looping) << c.distance;
    EXPECT_NEAR(r.gain, c.rumble, 1e-5f) << c.distance;
    EXPECT_NEAR(r.pitch, c.rumble, 1e-5f) << c.distance;
    EXPECT_NEAR(on_device(a, *w.music).gain, c.music, 1e-5f) << c.distance;
  }
  w.hero_ahead(2000);
  EXPECT_EQ(w.rumble().pitch(), 0.f);
  const eng::Audio::DeviceSource r = on_device(a, w.rumble());
  EXPECT_EQ(r.gain, 0.f);
  EXPECT_GT(r.pitch, 0.f) << "never 0 on the device";
  EXPECT_LT(r.pitch, 0.01f);
  EXPECT_NEAR(on_device(a, *w.music).gain, 0.75f, 1e-5f);
}

}  // namespace
