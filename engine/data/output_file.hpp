#pragma once
// Files the user asks a run to write (the state dump, a screenshot) are checked before the run,
// so a bad path is found at once instead of after the whole run.
#include <filesystem>
#include <string>

namespace eng {

// Empty when `file` can be written now (an existing file that may be overwritten, or a new file in
// a folder that exists and may be written); otherwise why not, e.g. "there is no folder 'out'".
std::string output_file_problem(const std::filesystem::path& file);

}  // namespace eng
