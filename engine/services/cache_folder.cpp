/*
 * Tries XDG_CACHE_HOME before HOME, reading the environment anew on each call, so a relative first
 * value falls through to the second.
 */
#include "engine/services/cache_folder.hpp"

#include <cstdlib>

namespace eng {

std::filesystem::path cache_folder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
    std::filesystem::path p(xdg);
    if (p.is_absolute()) return p / "Voskari";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    std::filesystem::path p(home);
    if (p.is_absolute()) return p / ".cache" / "Voskari";
  }
  return {};
}

}  // namespace eng
