#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A decoded sound, loaded once from <sounds>/NAME.wav and shared by every source that plays it.
// `length` is what the playing state runs against, with or without a device.
struct Clip {
  std::string name;
  double length = 0;  // seconds at pitch 1
  int sample_rate = 0;
  int channels = 0;  // 1 or 2 after decoding
  size_t frames = 0;
  unsigned buffer = 0;  // the OpenAL buffer; 0 on the silent backend
};

// 16-bit interleaved samples ready for OpenAL.
struct Pcm {
  int sample_rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;
  size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Reads a WAV file through SDL and converts it to 16-bit mono or stereo at its own rate.
// Returns false with a reason in `error` (unreadable, not a WAV, no samples).
bool decode_wav(const std::filesystem::path& file, Pcm& out, std::string& error);

// Sound names come from data and scripts and become file names: a plain name only, no folders.
bool is_valid_sound_name(std::string_view name);

}  // namespace eng
