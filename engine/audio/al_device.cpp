#include "engine/audio/al_device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/audio/clip.hpp"
#include "engine/audio/mixer.hpp"

namespace eng {

namespace {

// alsa-lib's error handler type, from <alsa/error.h> (kept out of the build: OpenAL Soft loads
// the library itself).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
extern "C" void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card OpenAL Soft and the ALSA library it loads print some ten lines of their own
// before the audio service's one-line notice. Both are silenced, unless the player has asked
// OpenAL for its log (ALSOFT_LOGLEVEL) to see why there is no sound. True when silenced.
bool quiet_sound_libraries() {
  static std::once_flag once;
  static bool silenced = false;
  std::call_once(once, [] {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    silenced = true;
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);  // read by OpenAL Soft when the first device is opened
#ifndef __EMSCRIPTEN__  // the browser's OpenAL is Web Audio: no ALSA, and no libraries to load
    // Loaded here and kept: OpenAL's own load of the library then finds this copy and its handler.
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
      if (void* set = ::dlsym(alsa, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(AlsaErrorHandler)>(set)(&ignore_alsa_error);
#endif
  });
  return silenced;
}

std::string alc_error_text(ALCdevice* d) {
  const ALCenum e = alcGetError(d);
  const ALCchar* s = alcGetString(d, e);
  return s ? s : "unknown error";
}
}  // namespace

std::unique_ptr<AlDevice> AlDevice::open(const std::string& device_name, std::string& error) {
  const bool quiet = quiet_sound_libraries();
  ALCdevice* device = alcOpenDevice(device_name.empty() ? nullptr : device_name.c_str());
  if (!device) {
    error = device_name.empty() ? "no sound device could be opened"
                                : "the sound device '" + device_name + "' could not be opened";
    if (quiet) error += " (ALSOFT_LOGLEVEL=3 shows OpenAL's reasons)";
    // No device: OpenAL's error code here says nothing useful (OpenAL Soft reports "Out of Memory").
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    error = "the sound device opened but gave no context (" + alc_error_text(device) + ")";
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<AlDevice> d(new AlDevice);
  d->device_ = device;
  d->context_ = context;
  const ALCchar* specifier = alcGetString(device, ALC_DEVICE_SPECIFIER);
  d->name_ = specifier ? specifier : "";
  d->bind();
  // A 2D game: every source is heard as it is, wherever its object stands.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, 1.f);
  return d;
}

AlDevice::~AlDevice() {
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AlDevice::bind() {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

unsigned AlDevice::make_buffer(const Pcm& pcm, std::string& error) {
  bind();
  alGetError();
  ALuint b = 0;
  alGenBuffers(1, &b);
  if (alGetError() != AL_NO_ERROR) {
    error = "the sound device has no room for another sound";
    return 0;
  }
  const ALenum format = pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  alBufferData(b, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)),
               pcm.sample_rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &b);
    error = "the sound device refused the samples";
    return 0;
  }
  return b;
}

void AlDevice::delete_buffer(unsigned buffer) {
  bind();
  ALuint b = buffer;
  alDeleteBuffers(1, &b);
}

unsigned AlDevice::make_source() {
  bind();
  alGetError();
  ALuint s = 0;
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s, AL_POSITION, 0, 0, 0);
  alSourcef(s, AL_MAX_GAIN, Mixer::db_to_gain(Mixer::max_db));
  return s;
}

void AlDevice::delete_source(unsigned source) {
  bind();
  ALuint s = source;
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, 0);
  alDeleteSources(1, &s);
}

void AlDevice::start(unsigned source, unsigned buffer, float offset_seconds, float gain, float pitch, bool loop) {
  bind();
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, std::max(pitch, 0.f));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_SEC_OFFSET, std::max(offset_seconds, 0.f));
  alSourcePlay(source);
  alGetError();  // an offset past the end only costs the resume position
}

void AlDevice::stop(unsigned source) {
  bind();
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

void AlDevice::set_gain(unsigned source, float gain) {
  bind();
  alSourcef(source, AL_GAIN, gain);
}

void AlDevice::set_pitch(unsigned source, float pitch) {
  bind();
  alSourcef(source, AL_PITCH, std::max(pitch, 0.f));
}

void AlDevice::set_loop(unsigned source, bool loop) {
  bind();
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

AlDevice::SourceState AlDevice::state(unsigned source) {
  bind();
  SourceState st;
  ALint looping = 0, state = 0, buffer = 0;
  alGetSourcef(source, AL_GAIN, &st.gain);
  alGetSourcef(source, AL_PITCH, &st.pitch);
  alGetSourcei(source, AL_LOOPING, &looping);
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  alGetSourcei(source, AL_BUFFER, &buffer);
  st.looping = looping == AL_TRUE;
  st.playing = state == AL_PLAYING;
  st.buffer = static_cast<unsigned>(buffer);
  return st;
}

}  // namespace eng
