#pragma once
// The command line (see usage_text() for the flags and their defaults).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/frame_pacer.hpp"

namespace voskari {

// A bad flag: the message, then the usage, on stderr; exit code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  bool help = false;
  bool headless = false;
  std::string scene;  // empty until parsed: the window starts on the menu, headless runs on the run
  int window_width = 1280, window_height = 720;
  bool window_given = false;
  std::optional<double> seconds;
  std::optional<int64_t> frames;
  double fps = 60;
  bool fps_given = false;
  uint64_t seed = 1;
  bool seed_given = false;
  std::optional<std::filesystem::path> save_dir;     // default: the user's save folder
  std::optional<std::filesystem::path> content_dir;  // default: the built content
  std::optional<std::string> script;
  std::optional<std::string> dump;        // "-": standard output
  std::optional<std::string> screenshot;  // window mode, with --seconds
  std::optional<std::string> record;      // headless: write the run's replay here
  std::optional<std::string> replay;      // play this replay
  bool realtime = false;
  bool profile = false;  // headless: where the time went, on stderr at exit
  double draw_fps_cap = default_max_draw_fps;  // the window's drawn frames per second at most (--max-fps)
  bool draw_fps_cap_given = false;
};

// Where a run starts without --scene: the window on the main menu; headless runs (tools, tests,
// scenario scripts) on the run itself.
inline constexpr const char* default_window_scene = "Menu";
inline constexpr const char* default_headless_scene = "Game";
// The window's size in pixels, from --window WxH.
constexpr int min_window_side = 160;
constexpr int max_window_side = 8192;

// How long a headless run lasts without --seconds or --frames.
constexpr double default_headless_seconds = 10;
// The engine caps a frame at 1/3 s; a lower rate would silently run slower than asked.
constexpr double min_fps = 3;
// Far finer than any display; beyond it a second of game time becomes millions of frames and,
// at the extreme, a frame time too small to move the clock at all.
constexpr double max_fps = 1000;

// Reads the flags (argv without the program name). Throws UsageError.
Options parse_command_line(const std::vector<std::string>& args);
std::string usage_text();

// Frames a headless run lasts: --frames, else ceil(seconds × fps) (the first frame at which the
// unscaled time reaches the requested seconds), at most the largest int64_t.
int64_t headless_frame_count(const Options& o);

}  // namespace voskari
