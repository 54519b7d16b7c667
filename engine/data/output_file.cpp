#include "engine/data/output_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string last_error() { return std::generic_category().message(errno); }

// A status that could not be read for another reason than a missing file (a folder on the way
// that may not be searched, say).
bool unreadable(const std::error_code& ec) {
  return ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
}

}  // namespace

std::string output_file_problem(const fs::path& file) {
  if (!file.has_filename()) return "it names a folder, not a file";
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (unreadable(ec)) return ec.message();
  if (fs::exists(st)) {
    if (fs::is_directory(st)) return "it is a folder";
    if (::access(file.c_str(), W_OK) != 0) return last_error();
    return {};
  }
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const fs::file_status fst = fs::status(folder, ec);
  if (unreadable(ec)) return "the folder '" + folder.string() + "': " + ec.message();
  if (!fs::exists(fst)) return "there is no folder '" + folder.string() + "'";
  if (!fs::is_directory(fst)) return "'" + folder.string() + "' is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder '" + folder.string() + "': " + last_error();
  return {};
}

}  // namespace eng
