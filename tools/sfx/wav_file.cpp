/*
 * Turns a float buffer into a mono 16-bit WAV on disk. The header and samples are first assembled
 * in one in-memory string, so the file is written in a single call. Failures come back as false
 * plus a message in error.
 */
#include "wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace sfx {

namespace {
// Shifting puts the low byte first on any host, as RIFF requires: 44100 (0xAC44) becomes 44 AC 00
// 00.
void put_u32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put_u16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
}  // namespace

bool write_wav(const std::string& path, const buffer& samples, std::string& error) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + data_bytes);
  out += "RIFF";
  // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header, then
  // the samples.
  put_u32(out, 36 + data_bytes);
  out += "WAVE";
  out += "fmt ";
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, sample_rate);
  put_u32(out, sample_rate * 2);  // byte rate
  put_u16(out, 2);                // block align
  put_u16(out, 16);               // bits per sample
  out += "data";
  put_u32(out, data_bytes);
  for (float s : samples) {
    // Clamping first keeps the result within ±32767, so the int16_t cast can't wrap; -1.0 gives
    // -32767, stored as 01 80.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put_u16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  // Write to a temporary name and rename, so an interrupted build never leaves a truncated WAV.
  std::string tmp = path + ".tmp";
  {
    // The inner scope closes the stream, flushing it, before the rename.
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) {
      error = "cannot open " + tmp + " for writing: " + std::strerror(errno);
      return false;
    }
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) {
      error = "cannot write " + tmp + ": " + std::strerror(errno);
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + tmp + " to " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace sfx
