#pragma once
#include <string>

#include "synth.h"

namespace sfx {
// Writes 16-bit PCM mono at sample_rate. Returns false and fills error when the file can't be written.
bool write_wav(const std::string& path, const buffer& samples, std::string& error);
}  // namespace sfx
