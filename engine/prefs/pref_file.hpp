#pragma once
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The name a save file is moved aside to: "<file>.<why>-YYYYmmdd-HHMMSS", with -1, -2 ... appended
// while that name is taken, so an earlier moved-aside file is never overwritten.
std::filesystem::path aside_name(const std::filesystem::path& file, std::string_view why, const std::tm& when);
// The same for an unreadable file: "<file>.unreadable-YYYYmmdd-HHMMSS".
std::filesystem::path unreadable_name(const std::filesystem::path& file, const std::tm& when);

// Renames file to target, together with SQLite's side files (-journal, -wal, -shm) so that a stale
// journal can never be applied to the new save that takes the old name. Nothing is deleted.
// Returns false with a reason in error if any rename failed.
bool move_save_aside(const std::filesystem::path& file, const std::filesystem::path& target, std::string& error);

}  // namespace eng
