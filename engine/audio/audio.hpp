#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/clip.hpp"
#include "engine/audio/mixer.hpp"

namespace eng {

struct Time;

// One playing (or paused) sound. Reads as ended once the sound has finished or been stopped.
struct VoiceId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

// How a voice plays; effective gain = volume (0..1) × its group's mixer gain, 0 while muted.
struct VoiceSettings {
  float volume = 1;
  float pitch = 1;  // playback speed; a clip lasts length / pitch
  bool loop = false;
  bool mute = false;
  AudioGroup group = AudioGroup::sound;
};

// Sound output: OpenAL Soft when there is a device, otherwise a silent backend that keeps the same
// state. The mixer's exposed parameters ("musicVolume", "soundVolume") are in decibels.
//
// The state every caller reads (playing, paused, time) is kept here and advanced by update() with
// the real frame time, so it is the same with a device, with OpenAL's null device and with no
// device at all; the device only makes it heard. Voices share a small pool of OpenAL sources
// (`channels`): a voice takes one while it plays and gives it back when it ends, pauses or stops.
// When all are taken, further voices play on silently and get a channel, at their current time,
// as soon as one is free.
class Audio {
 public:
  static constexpr int channels = 32;

  // use_device false: the silent backend. use_device true: the default device (or `device_name`);
  // when it cannot be opened the silent backend is used and device_note() says why.
  Audio(bool use_device, std::filesystem::path sounds_dir, std::string device_name = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool has_device() const;
  const std::string& device_name() const;  // empty on the silent backend
  const std::string& device_note() const;  // why a requested device is missing; empty otherwise
  const std::filesystem::path& sounds_dir() const;

  // Mixer. set_parameter: false if no such parameter (or the value is not a number); playing
  // voices follow at once.
  bool set_parameter(std::string_view name, float db);
  bool get_parameter(std::string_view name, float& db) const;
  float group_gain(AudioGroup g) const;

  // <sounds_dir>/NAME.wav, loaded on first use and kept. Null when it is missing or unreadable;
  // then `error` (if given) says which and why, e.g. "no sound named 'jmp' (no file .../jmp.wav)".
  std::shared_ptr<const Clip> clip(std::string_view name, std::string* error = nullptr);

  // Voices. Calls with an ended or empty id do nothing and read as not playing, time 0.
  VoiceId play(std::shared_ptr<const Clip> clip, const VoiceSettings& settings);
  void stop(VoiceId v);
  void pause(VoiceId v);
  void resume(VoiceId v);
  void set_settings(VoiceId v, const VoiceSettings& settings);
  bool is_playing(VoiceId v) const;  // false once paused, stopped or ended
  bool is_paused(VoiceId v) const;
  double time(VoiceId v) const;  // position in the clip, seconds
  float gain(VoiceId v) const;   // effective gain, as sent to the device
  bool has_channel(VoiceId v) const;
  int voices() const;  // playing and paused
  int channels_in_use() const;

  // What OpenAL reports for the voice's source; false without a device or without a channel.
  struct DeviceSource {
    float gain = 0, pitch = 0;
    bool looping = false, playing = false;
  };
  bool device_source(VoiceId v, DeviceSource& out) const;

  // The engine's clock: update() reads the real frame time from it, and a voice started during a
  // frame starts counting from the next one.
  void attach_clock(const Time& time);
  // Once per frame: advances every playing voice by the real frame time × its pitch, ends the
  // non-looping ones that reach their clip's end and hands free channels to waiting voices.
  void update();
  void update(float real_seconds);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
