#pragma once
// A content check that passed is remembered, so that later starts of the same program on the same
// content skip it: a stamp file named after the content folder's fingerprint and the program's
// build id, in the player's cache folder. Any change to a content file (or a new build) names
// another stamp, and the check runs again, with its messages, before the stamp is made.
#include <filesystem>
#include <string>

namespace voskari {

// The running program's GNU build id, in hex; empty where the program has none (or the platform
// cannot say), and then no stamp is kept.
std::string program_build_id();

// A hash of every file's path, size and time of last change in the folder, in hex: what a build
// tool compares, read from the folder's listing alone (hashing the bytes of the content's sprites
// and sounds took longer than the rest of a start). Empty when the folder cannot be listed.
std::string content_fingerprint(const std::filesystem::path& content_dir);

// Where the stamp for this content folder and this program lives; empty when none can be kept
// (no cache folder, no build id).
std::filesystem::path content_check_stamp(const std::filesystem::path& content_dir);

// True when that stamp is there: the content was checked whole by this very program.
bool content_check_passed_before(const std::filesystem::path& stamp);

// Makes the stamp after a check that passed (its folder too), and keeps only the newest few in
// that folder. A stamp that cannot be written is left out: the next start checks again.
void remember_content_check_passed(const std::filesystem::path& stamp);

}  // namespace voskari
