// The command line: the input is the arguments, one a line (a line without a newline in it is
// split at spaces, so that a seed reads as it is typed).
#include <string>
#include <vector>

#include "app/cli.hpp"
#include "fuzz/fuzz_support.hpp"

namespace voskari_fuzz {

int cli_one_input(const uint8_t* data, size_t size) {
  const std::string_view text = as_text(data, size);
  const char split = text.find('\n') == std::string_view::npos ? ' ' : '\n';
  std::vector<std::string> args;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == split) {
      if (i > start || split == '\n') args.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  try {
    const voskari::Options o = voskari::parse_command_line(args);
    const int64_t frames = voskari::headless_frame_count(o);
    if (o.headless && frames < 0) fault("cli", "a negative frame count");
    if (o.fps < voskari::min_fps || o.fps > voskari::max_fps) fault("cli", "--fps outside its range taken");
    if (o.window_width < voskari::min_window_side || o.window_width > voskari::max_window_side ||
        o.window_height < voskari::min_window_side || o.window_height > voskari::max_window_side)
      fault("cli", "--window outside its range taken");
  } catch (const voskari::UsageError&) {
  } catch (const std::exception& e) {
    fault("cli", std::string("not a usage error: ") + e.what());
  }
  return 0;
}

}  // namespace voskari_fuzz

#ifdef VOSKARI_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return voskari_fuzz::cli_one_input(data, size);
}
#endif
