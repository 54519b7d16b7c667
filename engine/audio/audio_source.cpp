/*
 * Plays one clip per component by holding at most one voice id and steering that voice in the
 * audio service. Data loading ends in the setters, which store a limited value and then push the
 * settings to the current voice. The service pointer is filled on first use by audio(); until then
 * the other calls read as stopped or do nothing. Enabling may start playback, while disabling,
 * destroying or changing the clip ends it.
 */
#include "engine/audio/audio_source.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace eng {

namespace {
constexpr float min_pitch = -3.f, max_pitch = 3.f;

// With neither an engine nor a scene the result is null; the name is then stored without a clip,
// and play() loads it on first use.
Audio* audio_of(const LoadContext& c) {
  if (c.engine) return &c.engine->audio();
  if (c.scene) return &c.scene->engine().audio();
  return nullptr;
}
}  // namespace

void FieldTraits<SoundClip>::load(SoundClip& v, const nlohmann::json& j, const LoadContext& c) {
  if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
    v = {};
    return;
  }
  if (!j.is_string()) c.fail(std::string("expected a sound name, got ") + j.type_name());
  // Filled aside and moved into v last, so a name that fails to load leaves the previous value
  // untouched.
  SoundClip s;
  s.name = j.get<std::string>();
  if (Audio* a = audio_of(c)) {
    std::string error;
    s.clip = a->clip(s.name, &error);
    if (!s.clip) c.fail(error);
  }
  v = std::move(s);
}

void FieldTraits<SoundClip>::dump(const SoundClip& v, nlohmann::json& out) {
  if (v.empty())
    out = nullptr;
  else
    out = v.name;
}

void FieldTraits<AudioGroup>::load(AudioGroup& v, const nlohmann::json& j, const LoadContext& c) {
  if (!j.is_string() || !audio_group_from_name(j.get_ref<const std::string&>(), v))
    c.fail("expected \"sound\" or \"music\", got " + brief_json(j));
}

void FieldTraits<AudioGroup>::dump(const AudioGroup& v, nlohmann::json& out) { out = std::string(audio_group_name(v)); }

ENG_DESCRIBE(AudioSource) {
  // Loading or copying a property goes through its setter, so a new clip stops the voice and a new
  // volume is heard at once. Copies share the same decoded clip.
  c.property("clip", &AudioSource::clip, &AudioSource::set_clip_data)
      .property("volume", &AudioSource::volume, &AudioSource::set_volume)
      .property("pitch", &AudioSource::pitch, &AudioSource::set_pitch)
      .property("loop", &AudioSource::loop, &AudioSource::set_loop)
      .field("play_on_awake", &AudioSource::play_on_awake)
      .property("group", &AudioSource::group, &AudioSource::set_group)
      .property("mute", &AudioSource::mute, &AudioSource::set_mute)
      .readonly("playing", &AudioSource::is_playing)
      .readonly("time", &AudioSource::playback_time);
  c.op("Play", &AudioSource::play).op("Stop", &AudioSource::stop);
  c.op("Pause", &AudioSource::pause).op("UnPause", &AudioSource::unpause);
}

AudioSource::~AudioSource() {
  if (voice_ && audio_) audio_->stop(voice_);
}

Audio& AudioSource::audio() {
  // The clock is attached along with the pointer, before this source can start a voice.
  if (!audio_) {
    audio_ = &engine().audio();
    audio_->attach_clock(engine().time());
  }
  return *audio_;
}

void AudioSource::awake() { audio(); }

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::on_destroy() { stop(); }

void AudioSource::play() {
  if (!active_and_enabled() || clip_.empty()) return;
  Audio& a = audio();
  if (!clip_.clip) {
    // Named by code or by a loader that had no engine at hand: load it now.
    std::string error;
    clip_.clip = a.clip(clip_.name, &error);
    if (!clip_.clip) {
      // A source that is told to play every frame logs a missing sound once; set_clip_data()
      // allows the next report.
      if (!reported_) SDL_Log("Audio: source on '%s': %s", object().path().c_str(), error.c_str());
      reported_ = true;
      return;
    }
  }
  // The old voice is stopped before its id is overwritten; otherwise it would play on with nothing
  // here able to stop it.
  a.stop(voice_);
  voice_ = a.play(clip_.clip, settings());
}

void AudioSource::stop() {
  if (voice_ && audio_) audio_->stop(voice_);
  voice_ = {};
}

// The id is kept, unlike in stop(), so unpause() can find the voice again.
void AudioSource::pause() {
  if (voice_ && audio_) audio_->pause(voice_);
}

void AudioSource::unpause() {
  if (!active_and_enabled() || !voice_ || !audio_) return;
  audio_->resume(voice_);
}

bool AudioSource::is_playing() const { return audio_ && audio_->is_playing(voice_); }
bool AudioSource::is_paused() const { return audio_ && audio_->is_paused(voice_); }
float AudioSource::playback_time() const { return audio_ ? static_cast<float>(audio_->time(voice_)) : 0.f; }
float AudioSource::gain() const { return audio_ ? audio_->gain(voice_) : 0.f; }

bool AudioSource::set_clip(std::string_view name) {
  if (name.empty()) {
    set_clip_data({});
    return true;
  }
  std::string error;
  // Loaded before anything changes, so on failure the current clip keeps playing.
  std::shared_ptr<const Clip> c = audio().clip(name, &error);
  if (!c) {
    SDL_Log("Audio: source on '%s': %s", object().path().c_str(), error.c_str());
    return false;
  }
  set_clip_data(SoundClip{std::string(name), std::move(c)});
  return true;
}

void AudioSource::set_clip_data(const SoundClip& c) {
  // The voice was started with the old clip, so it ends even when the new clip is the same one.
  stop();
  clip_ = c;
  reported_ = false;
}

void AudioSource::push_settings() {
  if (voice_ && audio_) audio_->set_settings(voice_, settings());
}

void AudioSource::set_volume(float v) {
  // NaN is tested first because clamp would let it through. A volume of 1.5 becomes 1, and NaN
  // becomes 0.
  volume_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
  push_settings();
}

void AudioSource::set_pitch(float p) {
  pitch_ = std::isnan(p) ? 0.f : std::clamp(p, min_pitch, max_pitch);
  push_settings();
}

void AudioSource::set_loop(bool l) {
  loop_ = l;
  push_settings();
}

void AudioSource::set_mute(bool m) {
  mute_ = m;
  push_settings();
}

void AudioSource::set_group(AudioGroup g) {
  group_ = g;
  push_settings();
}

}  // namespace eng
