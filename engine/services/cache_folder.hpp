#pragma once
#include <filesystem>

namespace eng {

// The player's cache folder for this game: $XDG_CACHE_HOME/Voskari, or ~/.cache/Voskari when
// XDG_CACHE_HOME is unset, empty or not an absolute path. Empty when neither can be found (no
// HOME). The folder is not made here.
std::filesystem::path cache_folder();

}  // namespace eng
