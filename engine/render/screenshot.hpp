#pragma once
#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace eng {

// Reads what `r` has drawn so far (its whole output) and writes it to `file` as a 24-bit RGB PNG of
// the output's width × height. The file is written beside its final name and then moved into
// place, so a failed write never leaves half a file and an earlier screenshot is only replaced by a
// complete one. Returns false with `error` saying what failed.
bool save_screenshot(SDL_Renderer* r, const std::filesystem::path& file, std::string& error);

}  // namespace eng
