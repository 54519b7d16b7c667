// The mixer: decibel parameters, their gains, and how sources are routed through the two groups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/audio/audio_test_support.hpp"

using namespace audiotest;
using eng::AudioGroup;
using eng::AudioSource;
using eng::Mixer;

// The gain is 10^(dB / 20), so -20 dB gives 0.1. It drops to 0 at -80 dB, though -79.9 still gives
// about 0.0001, and it is capped at 10: 35 dB would otherwise be about 56. Not-a-number counts as
// silence.
TEST(Mixer, DecibelsToGain) {
  struct Case {
    float db, gain;
  };
  for (const Case c :
       {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{-34.9f, 0.017989f},
        Case{-79.9f, 1.0116e-4f}, Case{-80, 0}, Case{-120, 0}, Case{6.0206f, 2}, Case{20, 10}, Case{35, 10},
        Case{-std::numeric_limits<float>::infinity(), 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    // The tolerance is relative, with a tiny absolute part so that the rows expecting 0 can pass.
    EXPECT_NEAR(Mixer::db_to_gain(c.db), c.gain, c.gain * 1e-4 + 1e-9) << c.db << " dB";
  }
}

TEST(Mixer, ExposedParameters) {
  eng::Audio a(false, "");
  // Starts away from 0, so a get_parameter() that reports success without writing is caught.
  float db = 1;
  for (const char* name : {"musicVolume", "soundVolume"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(a.get_parameter(name, db));
    EXPECT_EQ(db, 0.f) << "full volume until set";
    EXPECT_TRUE(a.set_parameter(name, -12.5f));
    ASSERT_TRUE(a.get_parameter(name, db));
    EXPECT_EQ(db, -12.5f);
    // Out of range is accepted and clamped, unlike not-a-number below, which is refused and leaves
    // the old value.
    EXPECT_TRUE(a.set_parameter(name, -300));
    a.get_parameter(name, db);
    EXPECT_EQ(db, Mixer::silent_db) << "kept within the mixer's range";
    EXPECT_FALSE(a.set_parameter(name, std::numeric_limits<float>::quiet_NaN()));
    a.get_parameter(name, db);
    EXPECT_EQ(db, Mixer::silent_db) << "a value that is not a number changes nothing";
  }
  // Names must match exactly, including case: MusicVolume is refused although musicVolume exists.
  for (const char* name : {"masterVolume", "MusicVolume", "music", ""}) {
    EXPECT_FALSE(a.set_parameter(name, -10)) << name;
    EXPECT_FALSE(a.get_parameter(name, db)) << name;
  }
}

TEST(Mixer, SourcesFollowTheirGroupAtOnce) {
  ContentDir dir;
  dir.write_wav("tone", 1.0);
  auto e = make_engine(dir);
  AudioSource& music = add_source(*e, "tone", "Music");
  music.set_group(AudioGroup::music);
  music.set_volume(0.5f);
  music.set_loop(true);
  AudioSource& sound = add_source(*e, "tone", "Sound");
  sound.set_volume(0.8f);
  sound.set_loop(true);
  // The volume is already 0.5 here, so gain() is what is heard, not what is set.
  EXPECT_EQ(music.gain(), 0.f) << "not playing";
  music.play();
  sound.play();
  EXPECT_FLOAT_EQ(music.gain(), 0.5f);
  EXPECT_FLOAT_EQ(sound.gain(), 0.8f);

  struct Step {
    const char* parameter;
    float db;
    float music_gain, sound_gain;
  };
  // The steps build on each other: each sets one parameter while the other keeps its last value.
  // At musicVolume -35 the sound gain is still 0 from the step before, and it returns to 0.8 only
  // with the last row.
  for (const Step s : {Step{"musicVolume", -20, 0.05f, 0.8f}, Step{"soundVolume", -6.0206f, 0.05f, 0.4f},
                       Step{"soundVolume", -80, 0.05f, 0}, Step{"musicVolume", -35, 0.5f * 0.017783f, 0},
                       Step{"musicVolume", 0, 0.5f, 0}, Step{"soundVolume", 0, 0.5f, 0.8f}}) {
    SCOPED_TRACE(std::string(s.parameter) + " " + std::to_string(s.db));
    ASSERT_TRUE(e->audio().set_parameter(s.parameter, s.db));
    EXPECT_NEAR(music.gain(), s.music_gain, 1e-5);
    EXPECT_NEAR(sound.gain(), s.sound_gain, 1e-5);
  }

  e->audio().set_parameter("musicVolume", -20);
  sound.set_group(AudioGroup::music);
  // The source's own volume of 0.8 stays and is now multiplied by the music group's 0.1.
  EXPECT_NEAR(sound.gain(), 0.08f, 1e-6) << "a source moved to another group follows it";
  sound.set_mute(true);
  EXPECT_EQ(sound.gain(), 0.f);
  EXPECT_TRUE(sound.is_playing()) << "a muted source plays on, silently";
  // A muted source must keep its clock running, so that unmuting lets it be heard from where it
  // would have been.
  e->frame(frame);
  EXPECT_NEAR(sound.playback_time(), frame, 1e-6);
  sound.set_mute(false);
  EXPECT_NEAR(sound.gain(), 0.08f, 1e-6);
}
