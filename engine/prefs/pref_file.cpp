/*
 * Finds an unused name for a save file, then renames the file and its SQLite side files to it. The
 * name has to be chosen first, since a POSIX rename replaces an existing target.
 */
#include "engine/prefs/pref_file.hpp"

#include <system_error>

namespace eng {
namespace {

constexpr const char* side_suffixes[] = {"-journal", "-wal", "-shm"};

bool taken(const std::filesystem::path& p) {
  // Errors other than a missing path give another type, so the name counts as taken.
  std::error_code ec;
  // symlink_status: a dangling link still occupies the name.
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path with_suffix(const std::filesystem::path& p, const std::string& suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

}  // namespace

std::filesystem::path aside_name(const std::filesystem::path& file, std::string_view why, const std::tm& when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  const std::string base = "." + std::string(why) + "-" + stamp;
  std::filesystem::path candidate = with_suffix(file, base);
  // Each try restarts from base, so the endings run -1, -2 and never -1-2.
  for (int n = 1; taken(candidate); ++n) candidate = with_suffix(file, base + "-" + std::to_string(n));
  return candidate;
}

std::filesystem::path unreadable_name(const std::filesystem::path& file, const std::tm& when) {
  return aside_name(file, "unreadable", when);
}

bool move_save_aside(const std::filesystem::path& file, const std::filesystem::path& target, std::string& error) {
  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  // Nothing has moved yet; a failure further down leaves the main file at target.
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* suffix : side_suffixes) {
    const auto side = with_suffix(file, suffix);
    if (!taken(side)) continue;
    // SQLite pairs side files by name, so the suffix follows the whole target name.
    std::filesystem::rename(side, with_suffix(target, suffix), ec);
    if (ec) {
      error = "could not move " + side.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace eng
