/*
 * Checks sound names and turns WAV files into 16-bit mono or stereo samples, with SDL doing the
 * reading and converting.
 */
#include "engine/audio/clip.hpp"

#include <SDL.h>

#include <cstring>

namespace eng {

// Separators and a leading dot are refused, so a name such as "../x" cannot leave the sounds
// folder; "door.open" passes.
bool is_valid_sound_name(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char ch : name)
    if (ch == '/' || ch == '\\' || ch == ':' || ch == '\0') return false;
  return true;
}

bool decode_wav(const std::filesystem::path& file, Pcm& out, std::string& error) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &wav, &data, &bytes)) {
    error = SDL_GetError();
    if (error.empty()) error = "not a readable WAV file";
    return false;
  }
  // Anything SDL can read (8/16/32-bit, float, more channels) becomes 16-bit mono or stereo.
  const Uint8 channels = wav.channels == 1 ? 1 : 2;
  SDL_AudioCVT cvt;
  // Negative means no conversion exists, 0 that the samples already fit.
  const int need = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, channels, wav.freq);
  if (need < 0) {
    error = std::string("unsupported sample format: ") + SDL_GetError();
    SDL_FreeWAV(data);
    return false;
  }
  std::vector<Uint8> work;
  const Uint8* pcm = data;
  size_t pcm_bytes = bytes;
  if (need > 0) {
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes
    // with len_mult 2 need 2000.
    work.resize(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      error = std::string("could not convert the samples: ") + SDL_GetError();
      SDL_FreeWAV(data);
      return false;
    }
    pcm = work.data();
    pcm_bytes = static_cast<size_t>(cvt.len_cvt);
  }
  const size_t frame_bytes = sizeof(int16_t) * channels;
  // Division drops an incomplete last frame: 10 bytes of stereo give 2 frames of 4 bytes.
  const size_t frames = pcm_bytes / frame_bytes;
  out.sample_rate = wav.freq;
  out.channels = channels;
  out.samples.resize(frames * channels);
  if (frames) std::memcpy(out.samples.data(), pcm, frames * frame_bytes);
  // Freed only after the copy, since pcm may still point into data.
  SDL_FreeWAV(data);
  if (frames == 0 || wav.freq <= 0) {
    error = "the file holds no sound";
    return false;
  }
  return true;
}

}  // namespace eng
