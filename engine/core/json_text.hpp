#pragma once
// Reading JSON that comes from outside (content files, scripts): bounded in depth, so that no
// reader or message builder recurses without end, and shown briefly in messages.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

// Deeper than any scene, template or section needs; far shallower than the stack can take.
constexpr int max_json_depth = 64;

struct JsonTextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a whole regular file into out; false with a reason when it is missing, a folder, or unreadable.
bool read_text_file(const std::filesystem::path& file, std::string& out, std::string& error);

// Parses text; throws JsonTextError when it is not valid JSON or nests deeper than max_depth.
nlohmann::json parse_json(std::string_view text, int max_depth = max_json_depth);

// A value as it appears in a message: at most max_chars, cut with "…", never walking deep.
std::string brief_json(const nlohmann::json& j, size_t max_chars = 60);

}  // namespace eng
