// The playing state of audio sources, as every backend keeps it: play, stop, pause, loop, the end
// of a clip after length / pitch, disabled sources, removal and the shared channel pool.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "tests/engine/audio/audio_test_support.hpp"

using namespace audiotest;
using eng::AudioSource;
using eng::GameObject;

namespace audiotest {
// Plays its target during its first frame update, as a behaviour reacting to something would.
class PlayOnFirstUpdate : public eng::Component {
  ENG_COMPONENT(PlayOnFirstUpdate)
 public:
  eng::Ref<AudioSource> target;
  // done is set even when target is empty, so a target assigned after the first update is never
  // played.
  void update() override {
    if (target && !done) target->play();
    done = true;
  }
  bool done = false;
};
ENG_DESCRIBE(PlayOnFirstUpdate) {}
}  // namespace audiotest

namespace {

// Each test gets its own content folder and an engine without a device. dir is declared before e,
// so the engine is destroyed first and the folder outlives it.
class SourceState : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write_wav("half", 0.5);  // 4000 samples at 8 kHz: exactly half a second
    e = make_engine(dir);
  }
  eng::Audio& audio() { return e->audio(); }
  ContentDir dir;
  std::unique_ptr<eng::Engine> e;
};

TEST_F(SourceState, NonLoopingSourceEndsAfterLengthOverPitch) {
  struct Case {
    float pitch;
    int frames_to_end;  // 60 fps
  };
  for (const Case c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}, Case{1.5f, 20}}) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch));
    AudioSource& s = add_source(*e, "half");
    s.set_pitch(c.pitch);
    s.play();
    EXPECT_TRUE(s.is_playing());
    EXPECT_EQ(s.playback_time(), 0.f);
    frames(*e, c.frames_to_end - 1);
    EXPECT_TRUE(s.is_playing());
    // playback_time() counts seconds of the clip, not of the clock: at pitch 2, 14 frames are
    // 0.2333 s of real time but 0.4667 s of clip.
    EXPECT_NEAR(s.playback_time(), (c.frames_to_end - 1) * frame * c.pitch, 1e-4);
    e->frame(frame);
    EXPECT_FALSE(s.is_playing()) << "the clip has run its length";
    EXPECT_EQ(s.playback_time(), 0.f);
    // Sources of earlier cases stay in the scene, so these zeros also show that an ended source
    // holds on to nothing.
    EXPECT_EQ(audio().voices(), 0);
    EXPECT_EQ(audio().channels_in_use(), 0);
  }
}

TEST_F(SourceState, LoopWrapsUntilLoopIsCleared) {
  AudioSource& s = add_source(*e, "half");
  s.set_loop(true);
  s.play();
  frames(*e, 40);  // 0.667 s into a 0.5 s loop
  EXPECT_TRUE(s.is_playing());
  EXPECT_NEAR(s.playback_time(), 40 * frame - 0.5, 1e-4);
  // 600 frames are 10 s, or twenty whole passes, so the position comes back to about 0.1667 s;
  // only its range is checked here.
  frames(*e, 600);
  EXPECT_TRUE(s.is_playing()) << "a loop never ends by itself";
  EXPECT_GE(s.playback_time(), 0.f);
  EXPECT_LT(s.playback_time(), 0.5f);

  // Cleared mid-pass: the current pass plays out and the source stops at the clip's end.
  s.stop();
  s.play();
  frames(*e, 35);  // 0.0833 s into the second pass
  s.set_loop(false);
  frames(*e, 24);  // 0.4833 s into it
  EXPECT_TRUE(s.is_playing());
  // Frame 60 since play(): 1.0 s, the end of the second pass.
  e->frame(frame);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(SourceState, PauseKeepsThePositionPlayRestartsStopRewinds) {
  AudioSource& s = add_source(*e, "half");
  s.play();
  frames(*e, 10);
  s.pause();
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(s.is_paused());
  EXPECT_EQ(audio().channels_in_use(), 0) << "a paused source holds no channel";
  // 100 frames are 1.67 s, more than three lengths of the clip, so a clock that ran on during the
  // pause could not go unnoticed.
  frames(*e, 100);
  EXPECT_NEAR(s.playback_time(), 10 * frame, 1e-5) << "paused time stands still";
  s.unpause();
  EXPECT_TRUE(s.is_playing());
  // 10 frames before the pause and 5 after it make 0.25 s, still inside the clip.
  frames(*e, 5);
  EXPECT_NEAR(s.playback_time(), 15 * frame, 1e-5);

  s.play();  // from the start again, on a fresh voice
  EXPECT_EQ(s.playback_time(), 0.f);
  // The restart has to replace the running voice; a second one beside it would make this 2.
  EXPECT_EQ(audio().voices(), 1);
  frames(*e, 3);
  EXPECT_NEAR(s.playback_time(), 3 * frame, 1e-5);

  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_FALSE(s.is_paused());
  EXPECT_EQ(s.playback_time(), 0.f);
  EXPECT_EQ(audio().voices(), 0);
  s.unpause();
  EXPECT_FALSE(s.is_playing()) << "nothing to resume after a stop";
}

TEST_F(SourceState, DisabledSourceStopsAndDoesNotPlay) {
  struct Way {
    const char* name;
    void (*off)(AudioSource&);
    void (*on)(AudioSource&);
  };
  // The lambdas capture nothing, so they convert to plain function pointers. The same steps run
  // for each row, and another way of switching a source off needs only a row here.
  const Way ways[] = {
      {"component disabled", [](AudioSource& s) { s.set_enabled(false); }, [](AudioSource& s) { s.set_enabled(true); }},
      {"object inactive", [](AudioSource& s) { s.object().set_active(false); },
       [](AudioSource& s) { s.object().set_active(true); }},
      {"parent inactive", [](AudioSource& s) { s.object().parent()->set_active(false); },
       [](AudioSource& s) { s.object().parent()->set_active(true); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    // Only the last way switches the parent off, but all of them need it for the clean-up, where
    // destroying it takes the source along.
    GameObject& parent = e->scene()->create_object("Parent");
    AudioSource& s = add_source(*e, "half", "Src", &parent);
    // Looping rules out the clip's own end as the reason for stopping below.
    s.set_loop(true);
    s.play();
    frames(*e, 3);
    ASSERT_TRUE(s.is_playing());

    w.off(s);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(audio().voices(), 0);
    // Neither call may leave a request behind: once the source is switched on again it must still
    // be silent.
    s.play();
    s.unpause();
    frames(*e, 2);
    EXPECT_FALSE(s.is_playing()) << "play() on a disabled source does nothing";

    w.on(s);
    EXPECT_FALSE(s.is_playing()) << "without play_on_awake it waits for play()";
    s.play();
    EXPECT_TRUE(s.is_playing());

    // The source is playing at this point, so off and on must stop it and start it again from 0,
    // with no play() in between.
    s.play_on_awake = true;
    w.off(s);
    w.on(s);
    EXPECT_TRUE(s.is_playing()) << "play_on_awake plays each time the source becomes active";
    EXPECT_EQ(s.playback_time(), 0.f);
    // This source still loops and holds a voice. It has to be gone before the next way expects
    // voices() to be 0, hence the frame after destroy().
    e->scene()->destroy(parent);
    e->frame(frame);
  }
}

TEST_F(SourceState, StartedDuringAFrameCountsFromTheNext) {
  AudioSource& s = add_source(*e, "half");
  auto& starter = e->scene()->create_object("Starter").add_component<PlayOnFirstUpdate>();
  starter.target = &s;
  // The source is started by an update inside this frame. If the audio clock then moved it on by
  // the same frame, playback_time() would already read 0.0167 s.
  e->frame(frame);
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(s.playback_time(), 0.f) << "the sound began at the end of this frame's updates";
  e->frame(frame);
  EXPECT_NEAR(s.playback_time(), frame, 1e-6);
}

TEST_F(SourceState, ClockIsRealFrameTimeNotScaledTime) {
  // The device plays in real time whatever the time scale, so the kept state does too: a pause
  // menu (time scale 0) still hears its music move on, and one-shot sounds still end.
  AudioSource& s = add_source(*e, "half");
  s.play();
  e->time().time_scale = 0;
  frames(*e, 10);
  // This is the check that tells the two clocks apart: scaled time would still read 0 here, real
  // time 0.1667 s. After the next 10 frames at scale 2 both would have reached 0.3333 s.
  EXPECT_NEAR(s.playback_time(), 10 * frame, 1e-5);
  e->time().time_scale = 2;
  frames(*e, 10);
  EXPECT_NEAR(s.playback_time(), 20 * frame, 1e-5);
}

TEST_F(SourceState, RemovalGivesBackTheVoice) {
  AudioSource& s = add_source(*e, "half");
  // Both sources loop, so a voice can only go away through removal.
  s.set_loop(true);
  s.play();
  AudioSource& other = add_source(*e, "half", "Other");
  other.set_loop(true);
  other.play();
  EXPECT_EQ(audio().voices(), 2);
  e->scene()->destroy(s.object());
  e->frame(frame);
  EXPECT_EQ(audio().voices(), 1);
  EXPECT_EQ(audio().channels_in_use(), 1);

  // A new scene removes the old one's sources; persistent ones play on.
  other.object().set_persistent(true);
  AudioSource& gone = add_source(*e, "half", "Gone");
  gone.set_loop(true);
  gone.play();
  e->set_scene(std::make_unique<eng::Scene>(*e, "Next"));
  // No frame has run since the change of scene, so set_scene() itself must have released the voice
  // of Gone and kept that of Other.
  EXPECT_EQ(audio().voices(), 1);
  ASSERT_NE(e->scene()->find("Other"), nullptr);
  AudioSource* kept = e->scene()->find("Other")->get_component<AudioSource>();
  EXPECT_TRUE(kept->is_playing());
  e->frame(frame);
  EXPECT_TRUE(kept->is_playing());
}

TEST_F(SourceState, ChannelPoolIsSharedAndHandedOn) {
  std::vector<AudioSource*> idle;
  for (int i = 0; i < 300; ++i) idle.push_back(&add_source(*e, "half", "Idle"));
  e->frame(frame);
  EXPECT_EQ(audio().voices(), 0) << "sources that do not play cost no voice";
  EXPECT_EQ(audio().channels_in_use(), 0);

  // Eight more than the pool holds. The indexing below needs n to stay within the 300 sources made
  // above.
  const int n = eng::Audio::channels + 8;
  for (int i = 0; i < n; ++i) {
    idle[i]->set_loop(true);
    idle[i]->play();
  }
  EXPECT_EQ(audio().voices(), n);
  EXPECT_EQ(audio().channels_in_use(), eng::Audio::channels);
  for (int i = 0; i < n; ++i) EXPECT_TRUE(idle[i]->is_playing()) << "beyond the pool a source plays on silently";
  EXPECT_FALSE(audio().has_channel(idle[n - 1]->voice()));

  frames(*e, 6);
  // These four were started while the pool had room, so stopping them frees four channels, and the
  // next frame hands them on.
  for (int i = 0; i < 4; ++i) idle[i]->stop();
  e->frame(frame);
  EXPECT_EQ(audio().channels_in_use(), eng::Audio::channels);
  int without = 0;
  // Eight sources were waiting and four channels came free, which leaves four without.
  for (int i = 4; i < n; ++i) without += audio().has_channel(idle[i]->voice()) ? 0 : 1;
  EXPECT_EQ(without, 4) << "freed channels go to waiting sources";
  // Index channels is the first source that found the pool full.
  EXPECT_TRUE(audio().has_channel(idle[eng::Audio::channels]->voice())) << "the longest waiting first";
  // 6 frames before the stops and 1 after them: 0.1167 s, counted without a channel.
  EXPECT_NEAR(idle[n - 1]->playback_time(), 7 * frame, 1e-5) << "a waiting source keeps time";
}

TEST_F(SourceState, OperationsByNameAndDelayedCalls) {
  AudioSource& s = add_source(*e, "half");
  const eng::ClassInfo& info = AudioSource::static_info();
  for (const char* op : {"Play", "Stop", "Pause", "UnPause"}) EXPECT_NE(info.operation(op), nullptr) << op;
  info.operation("Play")->call(s);
  EXPECT_TRUE(s.is_playing());
  info.operation("Pause")->call(s);
  EXPECT_TRUE(s.is_paused());
  info.operation("UnPause")->call(s);
  EXPECT_TRUE(s.is_playing());
  // 0.1 s is 6 frames. The checks stand after 5 (0.0833 s) and 7 (0.1167 s) and leave out the
  // sixth, where rounding decides. The clip would last 30 frames, so the end must come from the
  // delayed call.
  s.invoke("Stop", 0.1f);
  frames(*e, 5);
  EXPECT_TRUE(s.is_playing());
  frames(*e, 2);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(SourceState, FieldsFromDataAndInTheDump) {
  dir.write_scene("T", R"({"objects": [
    {"name": "Music", "components": [{"type": "AudioSource", "clip": "half", "loop": true, "group": "music",
                                       "volume": 0.75, "pitch": 1.25}]},
    {"name": "Jump", "components": [{"type": "AudioSource", "clip": "half", "play_on_awake": false}]},
    {"name": "Empty", "components": [{"type": "AudioSource", "clip": null}]}
  ]})");
  e->load_scene("T");
  auto* music = e->scene()->find("Music")->get_component<AudioSource>();
  auto* jump = e->scene()->find("Jump")->get_component<AudioSource>();
  auto* empty = e->scene()->find("Empty")->get_component<AudioSource>();
  EXPECT_TRUE(music->is_playing()) << "play_on_awake is on unless the data says otherwise";
  EXPECT_FALSE(jump->is_playing());
  EXPECT_FALSE(empty->is_playing());
  // One frame moves Music on by 0.01667 * 1.25 = 0.02083 s of clip, the time expected in its dump.
  e->frame(frame);

  // Reads the source through its class description instead of its accessors: each described field
  // writes its own value under its own name.
  auto dump = [](const AudioSource& s) {
    nlohmann::json j;
    for (const eng::FieldInfo& f : s.class_info().fields) f.dump(s, j[f.name]);
    return j;
  };
  const nlohmann::json m = dump(*music);
  EXPECT_EQ(m["clip"], "half");
  EXPECT_EQ(m["group"], "music");
  EXPECT_EQ(m["loop"], true);
  EXPECT_EQ(m["playing"], true);
  EXPECT_NEAR(m["time"].get<double>(), frame * 1.25, 1e-5);
  EXPECT_FLOAT_EQ(m["volume"].get<float>(), 0.75f);
  // The data does not mention mute, so this is the default, as are the group and pitch of Jump
  // below.
  EXPECT_EQ(m["mute"], false);
  const nlohmann::json j = dump(*jump);
  EXPECT_EQ(j["group"], "sound");
  EXPECT_EQ(j["playing"], false);
  EXPECT_EQ(j["play_on_awake"], false);
  EXPECT_FLOAT_EQ(j["pitch"].get<float>(), 1.f);
  EXPECT_TRUE(dump(*empty)["clip"].is_null());

  // Readonly state cannot be set from data; a bad group names the choices.
  struct Bad {
    const char* component;
    const char* message;
  };
  // Each row breaks one rule and is wrapped in a scene of its own. A new engine loads it, so
  // nothing from the previous failure is left over.
  for (const Bad b : {Bad{R"({"type": "AudioSource", "playing": true})", "read-only"},
                      Bad{R"({"type": "AudioSource", "group": "voice"})", "\"sound\" or \"music\""},
                      Bad{R"({"type": "AudioSource", "clip": 3})", "expected a sound name"}}) {
    dir.write_scene("Bad", std::string(R"({"objects": [{"name": "X", "components": [)") + b.component + "]}]}");
    auto fresh = make_engine(dir);
    try {
      fresh->load_scene("Bad");
      // Non-fatal, so the remaining rows still run.
      ADD_FAILURE() << b.component << " loaded";
    } catch (const eng::DataError& err) {
      EXPECT_NE(err.what().find(b.message), std::string::npos) << err.what();
    }
  }
}

TEST_F(SourceState, VolumeAndPitchStayInRange) {
  AudioSource& s = add_source(*e, "half");
  struct Case {
    float in, volume, pitch;
  };
  // One number goes to both setters. Volume is held to 0..1 and pitch to -3..3, so 9 gives 1 and
  // 3, while -0.2 gives 0 and -0.2.
  for (const Case c :
       {Case{1.5f, 1, 1.5f}, Case{-0.2f, 0, -0.2f}, Case{0.3f, 0.3f, 0.3f}, Case{9, 1, 3}, Case{-9, 0, -3}}) {
    s.set_volume(c.in);
    s.set_pitch(c.in);
    EXPECT_FLOAT_EQ(s.volume(), c.volume) << c.in;
    EXPECT_FLOAT_EQ(s.pitch(), c.pitch) << c.in;
  }
  // A fading rumble takes its pitch below 0: the clip then holds still instead of running backwards.
  s.set_loop(true);
  // The last row left the pitch at -3. A clock that followed it would have the position at -0.25 s
  // after 5 frames.
  s.play();
  frames(*e, 5);
  EXPECT_EQ(s.playback_time(), 0.f);
  EXPECT_TRUE(s.is_playing());
  // At pitch 0, length / pitch gives no end to wait for; the position must simply stay where it
  // is.
  s.set_pitch(0);
  frames(*e, 5);
  EXPECT_EQ(s.playback_time(), 0.f);
}

}  // namespace
