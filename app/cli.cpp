/*
 * Turns the argument strings into a checked Options and works out how many frames a headless run
 * lasts. Parsing has two stages: a loop reads each flag and checks its value by itself, then the
 * flags are checked against each other once all of them are known. Both stages report a problem by
 * throwing UsageError, so a caller that gets an Options back holds a combination that passed. The
 * number helpers accept a value only if the whole text is used up.
 */
#include "app/cli.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace voskari {

namespace {

// Reads a decimal or exponent form such as "2.5" or "1e3". from_chars ignores the locale and skips
// no leading spaces, so " 5" is refused.
double parse_number(const std::string& flag, const std::string& v) {
  double d = 0;
  const char* end = v.data() + v.size();
  auto [p, ec] = std::from_chars(v.data(), end, d);
  // Comparing p with end refuses trailing text: "12x" stops at the x. from_chars also reads "inf"
  // and "nan", which isfinite turns away; without it a NaN would slip through range checks written
  // as s < 0, since every comparison with NaN is false.
  if (ec != std::errc() || p != end || v.empty() || !std::isfinite(d))
    throw UsageError(flag + " expects a number, got '" + v + "'");
  return d;
}

template <class I>
I parse_whole(const std::string& flag, const std::string& v, const char* what) {
  I n = 0;
  const char* end = v.data() + v.size();
  auto [p, ec] = std::from_chars(v.data(), end, n);
  if (ec != std::errc() || p != end || v.empty()) throw UsageError(flag + " expects " + what + ", got '" + v + "'");
  return n;
}

}  // namespace

// The defaults and limits in this text are typed out, as are those in the --fps and --max-fps
// messages, so a change to a constant in cli.hpp has to be carried over by hand.
std::string usage_text() {
  return R"(Usage:
  voskari [--scene NAME] [--window WxH] [--seed N] [--save-dir DIR] [--content DIR]
          [--script FILE] [--seconds S | --frames N] [--screenshot FILE] [--dump FILE]
          [--max-fps F] [--replay FILE]
  voskari --headless [--scene NAME] [--seconds S | --frames N] [--fps F] [--seed N]
          [--save-dir DIR] [--content DIR] [--script FILE] [--dump FILE] [--realtime]
          [--record FILE | --replay FILE] [--profile]

  --headless         run without window or sound device, as fast as it can, with a fixed
                     frame time of 1/fps
  --scene NAME       the scene to start in (default: Menu in the window, Game headless)
  --window WxH       the window's size in pixels (default 1280x720; e.g. 720x1280 upright)
  --seconds S        how long to run, in seconds of unscaled game time: ceil(S × fps) frames
                     headless (default 10 s); in the window, until then (default: until closed)
  --frames N         how many frames to run instead
  --fps F            headless frames per second (default 60, from 3 to 1000)
  --max-fps F        the window's drawn frames per second at most (default 120, from 5 to
                     1000); the game itself always steps 60 times a second of game time
  --seed N           the random seed (default 1); the same seed and script give the same dump
  --save-dir DIR     where the save store (save.db) lives (default: the user's data folder,
                     ~/.local/share/Voskari/Voskari; headless: a fresh store kept in memory)
  --content DIR      another built content folder (default: the one this build made)
  --script FILE      timed actions, one per line: TIME ACTION ARGS...
  --dump FILE        write the state of the scene as JSON at the end ('-': standard output)
  --realtime         pace headless frames at wall-clock speed
  --profile          headless: at exit, where the time went, as one JSON line on standard
                     error (wall time, frames, physics steps, Box2D's step, behaviours by class,
                     the scene's bookkeeping, spawning, the save store)
  --record FILE      headless: write the replay of the run (its seed, the save values it
                     started from and its inputs) to FILE
  --replay FILE      play a replay (headless or in the window; the run lasts as long as it
                     did unless --seconds or --frames says otherwise)
  --screenshot FILE  window only, with --seconds S: write a PNG of the window after S seconds
                     and exit
  --help             this text

Script actions (TIME in seconds of unscaled game time; each runs before the first frame at
which that much time has passed, actions due together in file order; '#' starts a comment):
  call OBJECT COMPONENT OPERATION    set OBJECT COMPONENT FIELD VALUE (VALUE is JSON)
  press BUTTON    release BUTTON     axis NAME VALUE    key KEY down|up    click OBJECT
  pref int|float KEY VALUE           pref delete-all    scene NAME         dump FILE
  spawn TEMPLATE X Y                 move OBJECT X Y

Exit codes: 0 done, 1 could not run (for example no window), 2 bad flag, script or
replay (the message names what differs), 3 bad data file (the message names the file, the object and the field).
)";
}

// A flag given twice keeps its last value, since each one simply overwrites its field.
Options parse_command_line(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inline_value;
    // Splits "--seed=5" into the flag and its value at the first '=', so "--dump=a=b" names the
    // file "a=b". Arguments without the double dash are left whole.
    if (flag.rfind("--", 0) == 0) {
      const size_t eq = flag.find('=');
      if (eq != std::string::npos) {
        inline_value = flag.substr(eq + 1);
        flag = flag.substr(0, eq);
      }
    }
    // Gives the inline value if there is one, else takes the next argument and moves i past it, so
    // call it once per flag. The next argument is taken even if it starts with a dash, which lets
    // "--dump -" work and "--seconds -1" reach its range check.
    auto value = [&]() -> std::string {
      if (inline_value) return *inline_value;
      if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
      return args[++i];
    };
    // Refuses forms like "--headless=no", which would otherwise switch the flag on.
    auto no_value = [&] {
      if (inline_value) throw UsageError(flag + " takes no value");
    };

    if (flag == "--help" || flag == "-h") {
      no_value();
      o.help = true;
    } else if (flag == "--headless") {
      no_value();
      o.headless = true;
    } else if (flag == "--realtime") {
      no_value();
      o.realtime = true;
    } else if (flag == "--profile") {
      no_value();
      o.profile = true;
    } else if (flag == "--scene") {
      o.scene = value();
      // "--scene=" gives an empty inline value, not a missing one, so emptiness needs its own
      // check here and for the file and folder flags.
      if (o.scene.empty()) throw UsageError("--scene needs a scene name");
    } else if (flag == "--window") {
      const std::string v = value();
      // Splits at the first x: "1280x720" gives 1280 and 720. "1280x720x2" leaves "720x2" for the
      // height and "x720" an empty width, and parse_whole refuses both.
      const size_t x = v.find('x');
      if (x == std::string::npos) throw UsageError("--window expects WIDTHxHEIGHT in pixels, got '" + v + "'");
      const int w = parse_whole<int>(flag, v.substr(0, x), "WIDTHxHEIGHT in pixels");
      const int h = parse_whole<int>(flag, v.substr(x + 1), "WIDTHxHEIGHT in pixels");
      if (w < min_window_side || h < min_window_side || w > max_window_side || h > max_window_side)
        throw UsageError("--window: each side is from " + std::to_string(min_window_side) + " to " +
                         std::to_string(max_window_side) + " pixels, got '" + v + "'");
      o.window_width = w;
      o.window_height = h;
      o.window_given = true;
    } else if (flag == "--seconds") {
      const double s = parse_number(flag, value());
      if (s < 0) throw UsageError("--seconds must be 0 or more");
      o.seconds = s;
    } else if (flag == "--frames") {
      const int64_t n = parse_whole<int64_t>(flag, value(), "a whole number of frames");
      if (n < 0) throw UsageError("--frames must be 0 or more");
      o.frames = n;
    } else if (flag == "--fps") {
      o.fps = parse_number(flag, value());
      // Noted apart from the value because "--fps 60" leaves the same number as the default, yet
      // the later checks must still tell that the flag was used.
      o.fps_given = true;
      if (o.fps < min_fps) throw UsageError("--fps must be at least 3 (a frame lasts at most 1/3 s)");
      if (o.fps > max_fps) throw UsageError("--fps must be at most 1000");
    } else if (flag == "--max-fps") {
      o.draw_fps_cap = parse_number(flag, value());
      o.draw_fps_cap_given = true;
      if (o.draw_fps_cap < min_draw_fps || o.draw_fps_cap > max_draw_fps)
        throw UsageError("--max-fps must be from 5 to 1000");
    } else if (flag == "--seed") {
      o.seed = parse_whole<uint64_t>(flag, value(), "a whole number from 0");
      o.seed_given = true;
    } else if (flag == "--save-dir") {
      const std::string v = value();
      if (v.empty()) throw UsageError("--save-dir needs a folder");
      o.save_dir = v;
    } else if (flag == "--content") {
      const std::string v = value();
      if (v.empty()) throw UsageError("--content needs a folder");
      o.content_dir = v;
    } else if (flag == "--script") {
      o.script = value();
      if (o.script->empty()) throw UsageError("--script needs a file name");
    } else if (flag == "--dump") {
      o.dump = value();
      if (o.dump->empty()) throw UsageError("--dump needs a file name ('-' for standard output)");
    } else if (flag == "--record") {
      o.record = value();
      if (o.record->empty()) throw UsageError("--record needs a file name");
    } else if (flag == "--replay") {
      o.replay = value();
      if (o.replay->empty()) throw UsageError("--replay needs a file name");
    } else if (flag == "--screenshot") {
      o.screenshot = value();
      if (o.screenshot->empty()) throw UsageError("--screenshot needs a file name");
    } else if (flag.rfind("-", 0) == 0) {
      // A lone "-" lands here too. An inline value has already been cut off, so "--foo=3" is
      // reported as '--foo'.
      throw UsageError("unknown flag '" + flag + "'");
    } else {
      throw UsageError("unexpected argument '" + flag + "'");
    }
  }
  // Help wins over conflicts between flags, but a bad value anywhere in the line has already
  // thrown. The scene may still be empty in this result.
  if (o.help) return o;
  if (o.replay) {
    // The replay holds its own start: its scene, seed, frame length and inputs.
    if (!o.scene.empty()) throw UsageError("--replay plays the scene it was recorded in: leave out --scene");
    // --seconds and --frames stay allowed with a replay, to run it for another length.
    if (o.seed_given) throw UsageError("--replay plays with the seed it was recorded with: leave out --seed");
    if (o.script) throw UsageError("--replay plays the inputs it holds: leave out --script");
    if (o.record) throw UsageError("give --replay or --record, not both");
    if (o.fps_given) throw UsageError("--replay steps as it was recorded: leave out --fps");
  }
  if (o.record && !o.headless) throw UsageError("--record writes the replay of a headless run: add --headless");
  // Has to come after the replay checks: they take a filled scene to mean that --scene was given,
  // so setting the default earlier would refuse every replay.
  if (o.scene.empty()) o.scene = o.headless ? default_headless_scene : default_window_scene;
  if (o.seconds && o.frames) throw UsageError("give --seconds or --frames, not both");
  if (o.headless) {
    if (o.screenshot) throw UsageError("--screenshot needs the window: leave out --headless");
    if (o.window_given) throw UsageError("--window is for the window: leave out --headless");
    if (o.draw_fps_cap_given) throw UsageError("--max-fps is for the window: headless runs take --fps");
  } else {
    if (o.fps_given) throw UsageError("--fps is for --headless runs (the window runs at the display's pace)");
    if (o.realtime) throw UsageError("--realtime is for --headless runs (the window always runs in real time)");
    if (o.profile) throw UsageError("--profile is for --headless runs");
    // --frames does not satisfy this, and the check above has already refused giving both.
    if (o.screenshot && !o.seconds) throw UsageError("--screenshot needs --seconds S: when to take it");
  }
  return o;
}

int64_t headless_frame_count(const Options& o) {
  if (o.frames) return *o.frames;
  const double seconds = o.seconds.value_or(default_headless_seconds);
  // The small subtraction absorbs rounding in the product: 0.07 s at 100 fps comes out as
  // 7.000000000000001, which ceil alone would make 8 frames instead of 7. A real fraction still
  // rounds up: 0.51 s at 60 fps is 30.6, so 31 frames.
  const double n = std::ceil(seconds * o.fps - 1e-9);
  // Converting a double beyond the range of int64_t is undefined, so huge or infinite products
  // stop here. As a double the limit rounds up to 2^63, hence >= and not >.
  if (n >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  return n < 0 ? 0 : static_cast<int64_t>(n);
}

}  // namespace voskari
