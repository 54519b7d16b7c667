#include "app/save_folder.hpp"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace voskari {

namespace fs = std::filesystem;

fs::path xdg_save_folder(const char* xdg_data_home, const char* home) {
  // An empty or relative value counts as unset (a relative one would put the save wherever the
  // game happens to be started).
  auto absolute = [](const char* v) { return v && v[0] == '/'; };
  fs::path data;
  if (absolute(xdg_data_home))
    data = xdg_data_home;
  else if (absolute(home))
    data = fs::path(home) / ".local" / "share";
  else
    return {};
  return (data / "Voskari" / "Voskari").lexically_normal();
}

fs::path user_save_folder(std::string& why) {
#ifdef __linux__
  const fs::path dir = xdg_save_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (dir.empty()) {
    why = "HOME is not set to a folder";
    return {};
  }
  // Each missing folder on the way, owner-only.
  fs::path part;
  for (const fs::path& p : dir) {
    part /= p;
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      why = "cannot make " + part.string() + ": " + std::generic_category().message(errno);
      return {};
    }
  }
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    why = dir.string() + " is not a folder";
    return {};
  }
  return dir;
#else
  char* p = SDL_GetPrefPath("Voskari", "Voskari");
  if (!p) {
    why = SDL_GetError();
    return {};
  }
  fs::path dir(p);
  SDL_free(p);
  return dir;
#endif
}

}  // namespace voskari
