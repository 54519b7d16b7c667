#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"

namespace eng {

// A sound named in data: the name as written and the clip it names, loaded when the data is read.
struct SoundClip {
  std::string name;  // empty: no sound
  std::shared_ptr<const Clip> clip;
  bool empty() const { return name.empty(); }
};

// Data form: the sound's name ("jump" for <content>/sounds/jump.wav), or null for none. A name
// without a readable file stops loading with a DataError naming it.
template <>
struct FieldTraits<SoundClip> {
  static constexpr const char* type = "sound";
  static void load(SoundClip& v, const nlohmann::json& j, const LoadContext& c);
  static void dump(const SoundClip& v, nlohmann::json& out);
};

// Data form: "sound" or "music".
template <>
struct FieldTraits<AudioGroup> {
  static constexpr const char* type = "enum";
  static void load(AudioGroup& v, const nlohmann::json& j, const LoadContext& c);
  static void dump(const AudioGroup& v, nlohmann::json& out);
};

// Plays one clip through the mixer group it names. Fields: clip, volume (0..1), pitch (-3..3;
// playback below 0 holds still), loop, play_on_awake (plays each time the source becomes active
// and enabled), group ("sound" or "music"), mute (plays on, silent); readonly playing, time.
// Operations: Play, Stop, Pause, UnPause.
//
// A disabled source, or one on an inactive object, does not play: disabling stops it and play()
// does nothing until it is enabled again. A source costs nothing until it plays; then it takes a
// voice from the audio service, which it gives back when it stops, ends or is removed.
class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  ~AudioSource() override;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Plays the clip from its start (again, if it was playing).
  void play();
  void stop();
  void pause();    // keeps the position; is_playing() reads false
  void unpause();  // resumes a paused source

  bool is_playing() const;
  bool is_paused() const;
  float playback_time() const;  // position in the clip, seconds; 0 when stopped (the `time` field)

  const SoundClip& clip() const { return clip_; }
  // Changes the clip (stopping the source). An unknown or unreadable name keeps the current clip,
  // logs why and returns false. An empty name removes the clip.
  bool set_clip(std::string_view name);
  void set_clip_data(const SoundClip& c);  // the `clip` field's setter

  float volume() const { return volume_; }
  void set_volume(float v);  // kept within 0..1
  float pitch() const { return pitch_; }
  void set_pitch(float p);  // kept within -3..3
  bool loop() const { return loop_; }
  void set_loop(bool l);
  bool mute() const { return mute_; }
  void set_mute(bool m);
  AudioGroup group() const { return group_; }
  void set_group(AudioGroup g);
  bool play_on_awake = true;

  VoiceId voice() const { return voice_; }  // the voice while playing or paused
  float gain() const;                       // effective gain now (0 when not playing)

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  VoiceSettings settings() const { return {volume_, pitch_, loop_, mute_, group_}; }
  void push_settings();
  Audio& audio();

  SoundClip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  AudioGroup group_ = AudioGroup::sound;
  VoiceId voice_;
  Audio* audio_ = nullptr;  // the engine's; outlives every scene
  bool reported_ = false;   // a clip that could not be loaded is reported once
};

}  // namespace eng
