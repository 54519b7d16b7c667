#include "engine/core/json_text.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

using nlohmann::json;

bool read_text_file(const std::filesystem::path& file, std::string& out, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot open the file: it does not exist";
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    error = "cannot open the file: it is a folder";
    return false;
  }
  // Opening a pipe or device could block or never reach an end, so these are turned away before
  // the stream is made.
  if (!std::filesystem::is_regular_file(status)) {
    error = "cannot open the file: it is not a regular file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // An empty file sets the fail bit on ss, not the bad bit on in, so it succeeds with an empty
  // string.
  if (in.bad()) {
    error = "cannot read the file";
    return false;
  }
  out = ss.str();
  return true;
}

namespace {

// How deep the text nests, counted over its brackets outside strings, stopping at `max_depth + 1`:
// a first pass so that the parse itself needs no callback. The library's callback parser scans a
// whole list each time an object inside it ends, which makes a long list of small objects (a
// polygon's points) cost the square of its length.
int nesting(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (in_string) {
      if (ch == '\\')
        ++i;
      else if (ch == '"')
        in_string = false;
    } else if (ch == '"') {
      in_string = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth > max_depth) return depth;
    } else if ((ch == ']' || ch == '}') && depth > 0) {
      --depth;
    }
  }
  return 0;
}

}  // namespace

json parse_json(std::string_view text, int max_depth) {
  if (nesting(text, max_depth) > max_depth)
    throw JsonTextError("nested deeper than " + std::to_string(max_depth) + " levels");
  try {
    return json::parse(text.begin(), text.end());
  } catch (const JsonTextError&) {
    throw;
  } catch (const json::exception& e) {
    // The library quotes the text it choked on, which may be a whole line of the file.
    std::string why = e.what();
    if (why.size() > 200) why = why.substr(0, 200) + "…";
    throw JsonTextError("not valid JSON: " + why);
  }
}

namespace {

// Writes j into out until the budget runs out; depth-limited, so deep values stop at "…".
void brief(const json& j, std::string& out, size_t budget, int depth) {
  if (out.size() >= budget) return;
  if (!j.is_structured()) {
    out += j.dump();
    return;
  }
  const bool array = j.is_array();
  out += array ? '[' : '{';
  // Four levels are opened in full; a non-empty container below them shows only the mark, so
  // [[[[[1]]]]] becomes [[[[[…]]]]].
  if (depth >= 4 && !j.empty()) {
    out += "…";
  } else {
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (out.size() >= budget) break;
      if (!first) out += ", ";
      first = false;
      if (!array) out += json(it.key()).dump() + ": ";
      brief(it.value(), out, budget, depth + 1);
    }
  }
  out += array ? ']' : '}';
}

}  // namespace

std::string brief_json(const json& j, size_t max_chars) {
  std::string out;
  brief(j, out, max_chars, 0);
  if (out.size() > max_chars) {
    out.resize(max_chars);
    // Never cut a UTF-8 sequence in half.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    // The loop above removed the continuation bytes, so this drops the lead byte they belonged to.
    if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80)) out.pop_back();
    out += "…";
  }
  return out;
}

}  // namespace eng
