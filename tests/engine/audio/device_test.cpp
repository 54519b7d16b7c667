// With a device: OpenAL's null backend (what CI has), a device that cannot be opened, and the same
// observable state as the silent backend.
#include <gtest/gtest.h>

#include "tests/engine/audio/audio_test_support.hpp"

using namespace audiotest;
using eng::AudioSource;

namespace {
// The check is non-fatal, so when the source has no device channel the caller goes on with d as it
// was constructed, and its own checks may fail as well.
eng::Audio::DeviceSource device_state(const eng::Audio& a, const AudioSource& s) {
  eng::Audio::DeviceSource d;
  EXPECT_TRUE(a.device_source(s.voice(), d)) << "the source should be on a device channel";
  return d;
}
}  // namespace

TEST(AudioDevice, NullDevicePlaysStopsAndFollowsTheMixer) {
  ContentDir dir;
  dir.write_wav("loop", 1.0);
  // With true, make_engine() selects the null driver before it creates the engine, unless the
  // environment already names a driver.
  auto e = make_engine(dir, true);
  eng::Audio& a = e->audio();
  ASSERT_TRUE(a.has_device()) << a.device_note();
  EXPECT_TRUE(a.device_note().empty());
  EXPECT_FALSE(a.device_name().empty());

  AudioSource& s = add_source(*e, "loop");
  ASSERT_NE(s.clip().clip, nullptr);
  EXPECT_NE(s.clip().clip->buffer, 0u) << "the samples went to the device";
  s.set_loop(true);
  s.set_volume(0.5f);
  s.play();
  // Read right after play(), with no frame in between: the source must already be running on the
  // device with its loop and volume set.
  eng::Audio::DeviceSource d = device_state(a, s);
  EXPECT_TRUE(d.playing);
  EXPECT_TRUE(d.looping);
  EXPECT_FLOAT_EQ(d.gain, 0.5f);
  EXPECT_FLOAT_EQ(d.pitch, 1.f);

  // Mixer and source changes reach the device at once, without waiting for a frame.
  ASSERT_TRUE(a.set_parameter("soundVolume", -20));
  // -20 dB is a gain of 0.1, times the source's volume of 0.5.
  EXPECT_NEAR(device_state(a, s).gain, 0.05f, 1e-6);
  ASSERT_TRUE(a.set_parameter("musicVolume", -80));
  EXPECT_NEAR(device_state(a, s).gain, 0.05f, 1e-6) << "the music group leaves sounds alone";
  s.set_group(eng::AudioGroup::music);
  // The music group was turned down to -80 dB above, which counts as silence, so moving the source
  // there must bring it to exactly 0.
  EXPECT_EQ(device_state(a, s).gain, 0.f);
  s.set_group(eng::AudioGroup::sound);
  s.set_mute(true);
  EXPECT_EQ(device_state(a, s).gain, 0.f);
  s.set_mute(false);
  s.set_pitch(0.5f);
  EXPECT_FLOAT_EQ(device_state(a, s).pitch, 0.5f);
  s.set_loop(false);
  EXPECT_FALSE(device_state(a, s).looping);
  s.set_loop(true);

  frames(*e, 10);
  EXPECT_TRUE(s.is_playing());
  // The pitch was halved before the first frame, so all 10 frames count half: 0.0833 s of clip.
  EXPECT_NEAR(s.playback_time(), 10 * frame * 0.5, 1e-5);
  s.pause();
  // Pausing gives the channel back at once, and unpause() below must get one again without waiting
  // for a frame.
  EXPECT_FALSE(a.has_channel(s.voice()));
  s.unpause();
  EXPECT_TRUE(device_state(a, s).playing);
  s.stop();
  EXPECT_EQ(a.channels_in_use(), 0);
  EXPECT_EQ(a.voices(), 0);
  // Nothing is checked after this; removing a stopped source and running on must simply work with
  // a device open.
  e->scene()->destroy(s.object());
  frames(*e, 2);
}

// Runs two engines in step, one with a device and one without, and compares their sources after
// every frame.
TEST(AudioDevice, SameStateAsTheSilentBackend) {
  ContentDir dir;
  dir.write_wav("short", 0.25);
  dir.write_wav("long", 0.7);
  auto loud = make_engine(dir, true);
  auto quiet = make_engine(dir, false);
  ASSERT_TRUE(loud->audio().has_device()) << loud->audio().device_note();
  ASSERT_FALSE(quiet->audio().has_device());

  struct Pair {
    AudioSource* loud;
    AudioSource* quiet;
  };
  std::vector<Pair> pairs;
  // Makes the same source in both engines and starts both before any frame runs, so their clocks
  // begin together.
  auto add = [&](const char* clip, float pitch, bool loop) {
    Pair p{&add_source(*loud, clip), &add_source(*quiet, clip)};
    for (AudioSource* s : {p.loud, p.quiet}) {
      s->set_pitch(pitch);
      s->set_loop(loop);
      s->play();
    }
    pairs.push_back(p);
  };
  // The four sources cover different ends: 15 frames for the first, 9 for the second (0.25 / 1.7 =
  // 0.147 s), a loop that wraps, and 42 frames plus the pause for the last. 80 frames see all of
  // them through.
  add("short", 1, false);
  add("short", 1.7f, false);
  add("long", 0.8f, true);
  add("long", 1, false);
  for (int f = 0; f < 80; ++f) {
    // Both short sources have ended by now, so pausing and unpausing them must not bring them
    // back. The other two stand still for 5 frames.
    if (f == 20)
      for (const Pair& p : pairs) {
        p.loud->pause();
        p.quiet->pause();
      }
    if (f == 25)
      for (const Pair& p : pairs) {
        p.loud->unpause();
        p.quiet->unpause();
      }
    loud->frame(frame);
    quiet->frame(frame);
    for (size_t i = 0; i < pairs.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(f) + " source " + std::to_string(i));
      ASSERT_EQ(pairs[i].loud->is_playing(), pairs[i].quiet->is_playing());
      // Exact equality on purpose: the position must come from the same arithmetic in both
      // engines, not from what the device reports.
      ASSERT_EQ(pairs[i].loud->playback_time(), pairs[i].quiet->playback_time());
    }
  }
  EXPECT_EQ(loud->audio().voices(), 1) << "only the loop is left";
  EXPECT_EQ(loud->audio().channels_in_use(), 1);
}

TEST(AudioDevice, PoolOfDeviceSources) {
  ContentDir dir;
  dir.write_wav("loop", 0.5);
  auto e = make_engine(dir, true);
  // Its single source must find a channel although the first engine's pool is full.
  auto other = make_engine(dir, true);  // a second context in the same process
  ASSERT_TRUE(e->audio().has_device()) << e->audio().device_note();
  std::vector<AudioSource*> sources;
  for (int i = 0; i < eng::Audio::channels + 4; ++i) {
    sources.push_back(&add_source(*e, "loop"));
    sources.back()->set_loop(true);
    sources.back()->set_volume(0.25f);
    sources.back()->play();
  }
  AudioSource& elsewhere = add_source(*other, "loop");
  elsewhere.set_loop(true);
  elsewhere.play();
  // device_source() returns false for a source that is waiting, so this counts those on the device
  // and checks only their settings.
  int on_device = 0;
  for (AudioSource* s : sources) {
    eng::Audio::DeviceSource d;
    if (e->audio().device_source(s->voice(), d)) {
      ++on_device;
      EXPECT_TRUE(d.playing);
      EXPECT_FLOAT_EQ(d.gain, 0.25f);
    }
  }
  EXPECT_EQ(on_device, eng::Audio::channels);
  EXPECT_TRUE(device_state(other->audio(), elsewhere).playing);
  EXPECT_FLOAT_EQ(device_state(other->audio(), elsewhere).gain, 1.f) << "each engine's context is its own";

  // Two ways of freeing a channel, stopping and deactivating the object; the frame that follows
  // hands both on.
  sources[0]->stop();
  sources[1]->object().set_active(false);
  e->frame(frame);
  // The first two sources beyond the pool have waited longest and are next in line.
  for (int i = eng::Audio::channels; i < eng::Audio::channels + 2; ++i) {
    const eng::Audio::DeviceSource d = device_state(e->audio(), *sources[i]);
    EXPECT_TRUE(d.playing) << "a waiting source takes a freed device source";
  }
}

TEST(AudioDevice, UnopenableDeviceFallsBackToSilence) {
  // The service is built directly here, so make_engine() is not there to select the null driver.
  quiet_openal();
  ContentDir dir;
  dir.write_wav("tone", 0.5);
  eng::Audio a(true, dir.sounds(), "no such sound card");
  EXPECT_FALSE(a.has_device());
  EXPECT_NE(a.device_note().find("no such sound card"), std::string::npos) << a.device_note();
  EXPECT_NE(a.device_note().find("without sound"), std::string::npos) << a.device_note();
  auto clip = a.clip("tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->buffer, 0u);
  // Without a device, play() still gives a voice that keeps time; only device_source() has nothing
  // to report.
  const eng::VoiceId v = a.play(clip, {});
  eng::Audio::DeviceSource d;
  EXPECT_FALSE(a.device_source(v, d));
  // 0.3 s is inside the 0.5 s clip; the second update makes 0.6 s and ends it.
  a.update(0.3f);
  EXPECT_TRUE(a.is_playing(v));
  EXPECT_NEAR(a.time(v), 0.3, 1e-6);
  a.update(0.3f);
  EXPECT_FALSE(a.is_playing(v));
}
