/*
 * Tracks playing sounds as voices whose clock advances here rather than on the device, so timing,
 * looping and ending work the same with or without sound output. Playing or resuming a voice tries
 * to give it one of a fixed pool of channels, each backed by a device source when there is a
 * device; a voice that finds none free waits silently while its time runs on. The per-frame update
 * moves the clocks, ends finished voices and then hands freed channels to waiting ones. Callers
 * hold an index plus a generation, so an id kept after its voice ended finds nothing.
 */
#include "engine/audio/audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <system_error>
#include <vector>

#include "engine/audio/al_device.hpp"
#include "engine/core/time.hpp"

namespace eng {

namespace {
// A clip counts as finished this close to its end, so float frame times do not leave a sliver.
constexpr double end_slack = 1e-6;

// Slots are reused: the generation changes at each end, while channel stays -1 for a paused or
// waiting voice.
struct Voice {
  uint32_t generation = 1;
  bool used = false;
  bool paused = false;
  std::shared_ptr<const Clip> clip;
  VoiceSettings settings;
  double time = 0;
  int channel = -1;
  int64_t started_frame = INT64_MIN;  // clock frame of the last play or resume
};

struct Channel {
  unsigned source = 0;  // 0 on the silent backend, or until first needed
  int voice = -1;
  bool broken = false;  // the device would not give a source for it
};

// NaN is tested first because std::clamp would pass it through. A volume of 1.5 in a group with
// gain 0.5 gives 1 * 0.5 = 0.5.
float effective_gain(const Mixer& m, const VoiceSettings& s) {
  if (s.mute) return 0.f;
  const float v = std::isnan(s.volume) ? 0.f : std::clamp(s.volume, 0.f, 1.f);
  return v * m.gain(s.group);
}

// The pitch that drives the voice's own clock: negative and NaN values hold it still, as 0 does.
float playback_pitch(const VoiceSettings& s) { return std::isnan(s.pitch) ? 0.f : std::max(s.pitch, 0.f); }

// OpenAL takes only a pitch above 0 (some implementations refuse 0 and keep the old pitch). A voice
// held still at pitch 0 gets the smallest pitch instead: its clock stands still here, and at this
// speed the device is as good as still too.
constexpr float min_device_pitch = 1.f / 1024;
float device_pitch(const VoiceSettings& s) { return std::max(playback_pitch(s), min_device_pitch); }
}  // namespace

struct Audio::Impl {
  std::filesystem::path dir;
  std::unique_ptr<AlDevice> device;
  std::string device_name, note;
  Mixer mixer;
  std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips;
  std::vector<Voice> voices;
  std::vector<uint32_t> free_voices;
  std::array<Channel, Audio::channels> pool;
  // Counts used voices, paused and waiting ones included.
  int live_voices = 0;
  int live_channels = 0;
  int waiting = 0;  // playing voices without a channel
  // Not owned; the attached Time has to outlive its use here.
  const Time* clock = nullptr;

  // Null for an id that is out of range, ended or from an earlier use of the slot. The pointer is
  // good only until the next play, which may grow the vector and move the voices.
  Voice* get(VoiceId id) {
    if (!id || id.index >= voices.size()) return nullptr;
    Voice& v = voices[id.index];
    return v.used && v.generation == id.generation ? &v : nullptr;
  }
  const Voice* get(VoiceId id) const { return const_cast<Impl*>(this)->get(id); }
  // Without a clock this equals the default started_frame, which is why update checks for the
  // clock before comparing frames.
  int64_t now() const { return clock ? clock->frame : INT64_MIN; }

  // Gives the voice a channel and starts it at its current time; false when none is free.
  bool attach(uint32_t index) {
    Voice& v = voices[index];
    for (int i = 0; i < Audio::channels; ++i) {
      Channel& c = pool[i];
      if (c.voice >= 0 || c.broken) continue;
      if (device && c.source == 0) {
        c.source = device->make_source();
        if (c.source == 0) {
          // Marked for good, so later searches do not ask the device again for this channel.
          c.broken = true;
          continue;
        }
      }
      c.voice = static_cast<int>(index);
      v.channel = i;
      ++live_channels;
      // A clip without a device buffer still occupies its channel, and its time runs as usual.
      if (device && v.clip->buffer)
        device->start(c.source, v.clip->buffer, static_cast<float>(v.time), effective_gain(mixer, v.settings),
                      device_pitch(v.settings), v.settings.loop);
      return true;
    }
    return false;
  }

  // Leaves the waiting count alone; callers settle that themselves. The source is kept for the
  // channel's next voice.
  void detach(Voice& v) {
    if (v.channel < 0) return;
    Channel& c = pool[v.channel];
    if (device && c.source) device->stop(c.source);
    c.voice = -1;
    v.channel = -1;
    --live_channels;
  }

  static bool is_waiting(const Voice& v) { return v.used && !v.paused && v.channel < 0; }

  void end(uint32_t index) {
    Voice& v = voices[index];
    // Must come before detach: afterwards a voice that had a channel would have -1 too and be
    // taken for a waiting one.
    if (is_waiting(v)) --waiting;
    detach(v);
    v.used = false;
    v.paused = false;
    v.clip.reset();
    v.time = 0;
    // Makes every id handed out for this use stale. Zero is skipped on wrap-around, so no slot
    // carries generation 0.
    ++v.generation;
    if (v.generation == 0) v.generation = 1;
    --live_voices;
    free_voices.push_back(index);
  }

  void apply(Voice& v) {
    if (!device || v.channel < 0) return;
    const unsigned s = pool[v.channel].source;
    device->set_gain(s, effective_gain(mixer, v.settings));
    device->set_pitch(s, device_pitch(v.settings));
    device->set_loop(s, v.settings.loop);
  }
};

// Failing to open the device is not an error for the caller: the reason goes into the note and the
// log, and device stays null, which selects the silent path everywhere else.
Audio::Audio(bool use_device, std::filesystem::path sounds_dir, std::string device_name)
    : impl_(std::make_unique<Impl>()) {
  impl_->dir = std::move(sounds_dir);
  if (!use_device) return;
  std::string why;
  impl_->device = AlDevice::open(device_name, why);
  if (impl_->device) {
    impl_->device_name = impl_->device->name();
  } else {
    impl_->note = why + "; the game runs without sound";
    SDL_Log("Audio: %s", impl_->note.c_str());
  }
}

Audio::~Audio() {
  Impl& m = *impl_;
  // Order matters: ending the voices detaches buffers from sources, then the sources go, then the
  // buffers, since OpenAL refuses to delete a buffer still attached to a source.
  for (uint32_t i = 0; i < m.voices.size(); ++i)
    if (m.voices[i].used) m.end(i);
  if (m.device) {
    for (Channel& c : m.pool)
      if (c.source) m.device->delete_source(c.source);
    for (auto& [name, clip] : m.clips)
      if (clip->buffer) m.device->delete_buffer(clip->buffer);
  }
}

bool Audio::has_device() const { return impl_->device != nullptr; }
const std::string& Audio::device_name() const { return impl_->device_name; }
const std::string& Audio::device_note() const { return impl_->note; }
const std::filesystem::path& Audio::sounds_dir() const { return impl_->dir; }

bool Audio::set_parameter(std::string_view name, float db) {
  Impl& m = *impl_;
  if (!m.mixer.set_parameter(name, db)) return false;
  AudioGroup g;
  Mixer::parameter_group(name, g);
  // Only voices on a channel need the new gain now; waiting and paused ones have it computed when
  // they are attached.
  if (m.device)
    for (const Channel& c : m.pool)
      if (c.voice >= 0 && m.voices[c.voice].settings.group == g)
        m.device->set_gain(c.source, effective_gain(m.mixer, m.voices[c.voice].settings));
  return true;
}

bool Audio::get_parameter(std::string_view name, float& db) const { return impl_->mixer.get_parameter(name, db); }

float Audio::group_gain(AudioGroup g) const { return impl_->mixer.gain(g); }

// Decodes a file on first request and returns the cached clip after that. Failures are not cached,
// so a later call looks for the file again.
std::shared_ptr<const Clip> Audio::clip(std::string_view name, std::string* error) {
  Impl& m = *impl_;
  auto say = [&](std::string s) {
    if (error) *error = std::move(s);
    return nullptr;
  };
  // Checked before the name becomes part of a path.
  if (!is_valid_sound_name(name))
    return say("'" + std::string(name) + "' is not a sound name (a file name in " + m.dir.string() +
               ", without folder or .wav)");
  if (auto it = m.clips.find(name); it != m.clips.end()) return it->second;
  const std::filesystem::path file = m.dir / (std::string(name) + ".wav");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return say("no sound named '" + std::string(name) + "' (no file " + file.string() + ")");
  Pcm pcm;
  std::string why;
  if (!decode_wav(file, pcm, why))
    return say("the sound '" + std::string(name) + "' could not be read from " + file.string() + ": " + why);
  auto c = std::make_shared<Clip>();
  c->name = std::string(name);
  c->sample_rate = pcm.sample_rate;
  c->channels = pcm.channels;
  c->frames = pcm.frames();
  c->length = static_cast<double>(c->frames) / pcm.sample_rate;
  if (m.device) {
    c->buffer = m.device->make_buffer(pcm, why);
    // Still a clip: it plays on in silence and keeps its state.
    if (!c->buffer) SDL_Log("Audio: sound '%s': %s", c->name.c_str(), why.c_str());
  }
  m.clips.emplace(c->name, c);
  return c;
}

// A null clip gives a default id. Otherwise the voice exists even when no channel is free; it then
// counts as waiting.
VoiceId Audio::play(std::shared_ptr<const Clip> clip, const VoiceSettings& settings) {
  Impl& m = *impl_;
  if (!clip) return {};
  uint32_t index;
  if (!m.free_voices.empty()) {
    index = m.free_voices.back();
    m.free_voices.pop_back();
  } else {
    index = static_cast<uint32_t>(m.voices.size());
    m.voices.emplace_back();
  }
  // Taken only after emplace_back, which may move the vector's elements.
  Voice& v = m.voices[index];
  v.used = true;
  v.paused = false;
  v.clip = std::move(clip);
  v.settings = settings;
  v.time = 0;
  v.started_frame = m.now();
  ++m.live_voices;
  if (!m.attach(index)) ++m.waiting;
  return VoiceId{index, v.generation};
}

void Audio::stop(VoiceId id) {
  if (impl_->get(id)) impl_->end(id.index);
}

void Audio::pause(VoiceId id) {
  Impl& m = *impl_;
  Voice* v = m.get(id);
  if (!v || v->paused) return;
  // Tested before paused is set, because a paused voice no longer counts as waiting.
  if (Impl::is_waiting(*v)) --m.waiting;
  m.detach(*v);
  v->paused = true;
}

void Audio::resume(VoiceId id) {
  Impl& m = *impl_;
  Voice* v = m.get(id);
  if (!v || !v->paused) return;
  v->paused = false;
  // The device restarts from the stored time now, so this frame's delta must not be added to it.
  v->started_frame = m.now();
  if (!m.attach(id.index)) ++m.waiting;
}

void Audio::set_settings(VoiceId id, const VoiceSettings& settings) {
  Impl& m = *impl_;
  Voice* v = m.get(id);
  if (!v) return;
  v->settings = settings;
  m.apply(*v);
}

// True for a waiting voice as well, although nothing is heard from it.
bool Audio::is_playing(VoiceId id) const {
  const Voice* v = impl_->get(id);
  return v && !v->paused;
}

bool Audio::is_paused(VoiceId id) const {
  const Voice* v = impl_->get(id);
  return v && v->paused;
}

double Audio::time(VoiceId id) const {
  const Voice* v = impl_->get(id);
  return v ? v->time : 0.0;
}

// Computed from the settings and the mixer, so it also answers for voices without a channel;
// device_source reads the device's own value instead.
float Audio::gain(VoiceId id) const {
  const Voice* v = impl_->get(id);
  return v ? effective_gain(impl_->mixer, v->settings) : 0.f;
}

bool Audio::has_channel(VoiceId id) const {
  const Voice* v = impl_->get(id);
  return v && v->channel >= 0;
}

int Audio::voices() const { return impl_->live_voices; }
int Audio::channels_in_use() const { return impl_->live_channels; }

bool Audio::device_source(VoiceId id, DeviceSource& out) const {
  const Voice* v = impl_->get(id);
  if (!impl_->device || !v || v->channel < 0) return false;
  const AlDevice::SourceState s = impl_->device->state(impl_->pool[v->channel].source);
  out.gain = s.gain;
  out.pitch = s.pitch;
  out.looping = s.looping;
  out.playing = s.playing;
  return true;
}

void Audio::attach_clock(const Time& time) { impl_->clock = &time; }

// Uses the unscaled delta, so the game's time scale does not affect sound; without a clock no time
// passes.
void Audio::update() { update(impl_->clock ? impl_->clock->unscaled_delta : 0.f); }

void Audio::update(float real_seconds) {
  Impl& m = *impl_;
  // A negative, infinite or NaN step counts as 0, keeping the voice times finite and moving
  // forward.
  const double dt = std::isfinite(real_seconds) ? std::max(real_seconds, 0.f) : 0.0;
  const int64_t now = m.now();
  for (uint32_t i = 0; i < m.voices.size(); ++i) {
    Voice& v = m.voices[i];
    if (!v.used || v.paused) continue;
    // Started during this frame: the device began just now, so the clip time does too.
    if (m.clock && v.started_frame == now) continue;
    v.time += dt * playback_pitch(v.settings);
    const double length = v.clip->length;
    if (v.time + end_slack < length) continue;
    if (v.settings.loop && length > 0) {
      // Keeps the overshoot: a 2 s loop at 1.9 s with pitch 2 and a step of 0.1 s reaches 2.1 and
      // goes on at 0.1.
      v.time = std::fmod(v.time, length);
      // A remainder within the slack of the end is already the start of the next round.
      if (v.time + end_slack >= length) v.time = 0;
    } else {
      m.end(i);
    }
  }
  // Runs after the loop above so that channels freed in this update are reused at once, lowest
  // voice index first.
  if (m.waiting > 0 && m.live_channels < Audio::channels)
    for (uint32_t i = 0; i < m.voices.size() && m.waiting > 0; ++i)
      if (Impl::is_waiting(m.voices[i])) {
        // Unusable channels can make this fail although the count is below the limit; other
        // waiting voices would fail too.
        if (!m.attach(i)) break;
        --m.waiting;
      }
}

}  // namespace eng
