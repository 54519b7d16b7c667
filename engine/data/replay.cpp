/*
 * Records a run's starting state and outside input as text, and plays such a text back through the
 * engine. While recording, the input listeners feed note(), and snapshot() gives a Replay that
 * write_replay turns into lines ending in a hash; parse_replay compares that hash before it reads
 * the lines into a Replay again. For playback, start() restores preferences, clock and seed and
 * loads the scene, then before_frame() hands over the inputs that are due. Both sides count frames
 * from the recorded clock frame, so the first frame of a run is 1.
 */
#include "engine/data/replay.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/ui.hpp"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view magic = "voskari-replay";

// Passing an earlier result as h continues that hash, which lets content_hash take many files in
// pieces as if they were one long string. The unsigned char matters: a signed one would spread the
// sign of bytes above 127 over the high bits.
uint64_t fnv1a(std::string_view bytes, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string hex(uint64_t v) {
  char buf[17];
  // Digits are filled in from the last place, so the text is 16 characters with leading zeros: 255
  // gives 00000000000000ff. The fixed width lets checks be compared as plain strings.
  for (int i = 15; i >= 0; --i, v >>= 4) buf[i] = "0123456789abcdef"[v & 15];
  buf[16] = 0;
  return buf;
}

// Shortest text that reads back as the same number.
template <class T>
std::string num(T v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// A track point may be left out when it lies this near (units) to the line between the kept ones.
constexpr double track_tolerance = 1.5;
// Kept points are at most this many samples apart, which bounds the work of leaving points out.
constexpr size_t track_longest_gap = 100;

// The point at sample i if the way from a to b were straight and evenly paced. It needs a < b, as
// b - a is the divisor. From (0,0) at sample 0 to (20,1) at sample 2, sample 1 gives (10, 0.5).
std::array<double, 2> between(const std::vector<std::array<int, 2>>& t, size_t a, size_t b, size_t i) {
  const double f = static_cast<double>(i - a) / static_cast<double>(b - a);
  return {t[a][0] + f * (t[b][0] - t[a][0]), t[a][1] + f * (t[b][1] - t[a][1])};
}

// Every point after a and before b lies on the line from a to b.
bool on_the_line(const std::vector<std::array<int, 2>>& t, size_t a, size_t b) {
  // With b right after a there is nothing between them and the answer is true. Each axis is held
  // to the tolerance on its own, not the distance.
  for (size_t i = a + 1; i < b; ++i) {
    const std::array<double, 2> p = between(t, a, b, i);
    if (std::abs(p[0] - t[i][0]) > track_tolerance || std::abs(p[1] - t[i][1]) > track_tolerance) return false;
  }
  return true;
}

// Codes other than 0, 1 and 2 come out as drag. parse_replay maps the words back to the same
// codes, so the two must change together.
const char* pointer_word(int code) { return code == 0 ? "down" : code == 1 ? "up" : code == 2 ? "click" : "drag"; }

// A pointer's drag of a slider carries where in the slider's range it went.
constexpr int pointer_drag = pointer_drag_code;

// Names and paths are the rest of a line: they must not break it.
bool fits_a_line(std::string_view s) { return !s.empty() && s.find_first_of("\r\n") == std::string_view::npos; }

// Reports errors as SOURCE:LINE: WHY. It keeps a reference to the source name, which must outlive
// it, and the parse loop has to keep line up to date.
struct Reader {
  const std::string& source;
  int line = 0;
  [[noreturn]] void fail(const std::string& why) const {
    throw ReplayError(source + ":" + std::to_string(line) + ": " + why);
  }
  template <class T>
  T number(std::string_view w, const char* what) const {
    // The whole word must be the number: from_chars stops at the first odd character, so 12x is
    // refused by the test on p. It also reads inf and nan for floating types, which the finite
    // test turns away.
    T v{};
    const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || p != w.data() + w.size() || w.empty())
      fail(std::string("expected ") + what + ", got '" + std::string(w) + "'");
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(v)) fail(std::string("expected ") + what + ", got '" + std::string(w) + "'");
    return v;
  }
};

// Splits off the first word (up to a space); the rest follows the space.
std::string_view word(std::string_view& rest) {
  // Only one space is taken, so two in a row give an empty word. Names are read from what is left
  // in rest and may therefore hold spaces: "0.5 Move X" splits into 0.5 and "Move X".
  const size_t sp = rest.find(' ');
  std::string_view w = rest.substr(0, sp);
  rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
  return w;
}

}  // namespace

// The same hash as on a replay's last line. That line covers only the text before it, so hashing a
// whole file gives another value.
std::string replay_check(std::string_view text) { return hex(fnv1a(text)); }

// The order of the lines is part of the format: parse_replay refuses anything but the check after
// the frames line, so new kinds of line have to go above it. Numbers are written in their shortest
// exact form, so step, clock and axis values come back bit for bit.
std::string write_replay(const Replay& r) {
  std::string out;
  out.reserve(256 + r.prefs.size() * 24 + r.inputs.size() * 20);
  out += std::string(magic) + " " + std::to_string(r.format) + "\n";
  out += "content " + r.content + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "step " + num(r.step) + "\n";
  out += "clock " + num(r.clock_time) + " " + num(r.clock_unscaled) + " " + std::to_string(r.clock_frame) + " " +
         num(r.time_scale) + "\n";
  out += "scene " + r.scene + "\n";
  for (const ReplayPref& p : r.prefs) {
    if (const int* i = std::get_if<int>(&p.value))
      out += "pref int " + p.key + " " + std::to_string(*i) + "\n";
    else
      out += "pref float " + p.key + " " + num(std::get<float>(p.value)) + "\n";
  }
  for (const ReplayInput& in : r.inputs) {
    const InputEvent& e = in.event;
    out += std::to_string(in.frame) + " ";
    switch (e.kind) {
      case InputEvent::Kind::key:
        out += std::string("key ") + key_name(static_cast<Key>(e.code)) + (e.down ? " down" : " up");
        break;
      case InputEvent::Kind::pad:
        out += "pad " + std::to_string(e.code) + (e.down ? " down" : " up");
        break;
      case InputEvent::Kind::press:
        out += "press " + e.name;
        break;
      case InputEvent::Kind::release:
        out += "release " + e.name;
        break;
      case InputEvent::Kind::axis:
        out += "axis " + num(e.value) + " " + e.name;
        break;
      case InputEvent::Kind::pointer:
        out += std::string("pointer ") + pointer_word(e.code) + " ";
        // Only a drag has a value, and it stands before the path because the path takes the rest
        // of the line.
        if (e.code == pointer_drag) out += num(e.value) + " ";
        out += e.name;
        break;
      case InputEvent::Kind::click:
        out += "click " + e.name;
        break;
      case InputEvent::Kind::focus_lost:
        out += "focus-lost";
        break;
    }
    out += "\n";
  }
  for (const ReplaySection& sec : r.course) out += "section " + std::to_string(sec.x) + " " + sec.name + "\n";
  if (!r.track.empty()) {
    // Only the points where the way bends are kept: the ones between lie on the line from one kept
    // point to the next, within track_tolerance. Each is "GAP:DX,DY", GAP samples and DX, DY units
    // after the last kept one.
    out += "track " + num(r.track_every) + " 0:" + std::to_string(r.track[0][0]) + "," + std::to_string(r.track[0][1]);
    // From the kept point k, j moves on as long as the line from k to the point after j still
    // passes near enough to the ones between. For (0,0) (10,0) (20,1) (30,40), the line to the
    // third point passes the second within 0.5, but the line to the fourth misses it by 13, so the
    // text is 0:0,0 2:20,1 1:10,39.
    size_t k = 0;
    while (k + 1 < r.track.size()) {
      size_t j = k + 1;
      while (j + 1 < r.track.size() && j + 1 - k <= track_longest_gap && on_the_line(r.track, k, j + 1)) ++j;
      out += " " + std::to_string(j - k) + ":" + std::to_string(int64_t{r.track[j][0]} - r.track[k][0]) + "," +
             std::to_string(int64_t{r.track[j][1]} - r.track[k][1]);
      k = j;
    }
    out += "\n";
  }
  out += "distance " + num(r.distance) + "\n";
  out += "frames " + std::to_string(r.frames) + "\n";
  // The hash is taken of everything written so far, including the line break before the check
  // line, and parse_replay hashes exactly the same stretch.
  out += "check " + hex(fnv1a(out)) + "\n";
  return out;
}

// Goes from the broadest question to the narrowest: size, first word, format, check, then line by
// line. Each failure is a ReplayError that begins with the source name, and no partly filled
// Replay gets out.
Replay parse_replay(std::string_view text, const std::string& source) {
  Reader rd{source};
  if (text.size() > max_replay_bytes) throw ReplayError(source + ": not a replay: larger than 16 MiB");
  // The check line first: a damaged file is named as such, not by the first odd line in it.
  const size_t check_at = text.rfind("check ");
  if (text.substr(0, magic.size()) != magic) throw ReplayError(source + ": not a replay (no 'voskari-replay' line)");
  int format = replay_format;
  {
    std::string_view first = text.substr(0, text.find('\n'));
    std::string_view rest = first;
    word(rest);
    rd.line = 1;
    // The format is looked at before the check, so that a replay of a newer format asks for an
    // update instead of being called damaged.
    format = rd.number<int>(word(rest), "the replay's format number");
    if (format > replay_format)
      throw ReplayError(source + ": the replay's format " + std::to_string(format) +
                        " is newer than this game's (" + std::to_string(replay_format) + "): update the game to play it");
    if (format < 1) rd.fail("no such replay format: " + std::to_string(format));
  }
  if (check_at == std::string_view::npos || (check_at > 0 && text[check_at - 1] != '\n'))
    throw ReplayError(source + ": damaged: the replay is cut off (no check line at its end)");
  {
    // Line breaks at the very end are ignored; any other text after the hash makes the comparison
    // fail.
    std::string_view tail = text.substr(check_at + 6);
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.remove_suffix(1);
    if (tail != hex(fnv1a(text.substr(0, check_at))))
      throw ReplayError(source + ": damaged: its check does not match what it holds");
  }

  Replay r;
  r.format = format;
  bool seen_content = false, seen_seed = false, seen_step = false, seen_clock = false, seen_scene = false,
       seen_frames = false;
  size_t pos = 0;
  rd.line = 0;
  while (pos < check_at) {
    size_t end = text.find('\n', pos);
    // The last line read ends where the check line begins, so the check itself never reaches the
    // branches below.
    if (end == std::string_view::npos || end > check_at) end = check_at;
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++rd.line;
    // The first line was read above for the format, but it still counts, so that messages give the
    // right line number.
    if (rd.line == 1) continue;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::string_view rest = line;
    const std::string_view w = word(rest);
    // The length closes the body: once it has been read, only empty lines may come before the
    // check.
    if (seen_frames) rd.fail("nothing may follow the frames line but the check");
    if (w == "content") {
      if (!fits_a_line(rest)) rd.fail("the content line has no hash");
      r.content = std::string(rest);
      seen_content = true;
    } else if (w == "seed") {
      r.seed = rd.number<uint64_t>(rest, "a seed");
      seen_seed = true;
    } else if (w == "step") {
      r.step = rd.number<double>(rest, "the frame's length in seconds");
      if (!(r.step >= 1.0 / 1000 && r.step <= 1.0 / 3)) rd.fail("the frame's length must be from 1/1000 to 1/3 s");
      seen_step = true;
    } else if (w == "clock") {
      r.clock_time = rd.number<double>(word(rest), "the clock's time");
      r.clock_unscaled = rd.number<double>(word(rest), "the clock's unscaled time");
      r.clock_frame = rd.number<int64_t>(word(rest), "the clock's frame");
      r.time_scale = rd.number<float>(rest, "the time scale");
      if (r.clock_time < 0 || r.clock_unscaled < 0 || r.clock_frame < 0 || r.time_scale < 0 || r.time_scale > 100)
        rd.fail("the clock is out of range");
      seen_clock = true;
    } else if (w == "scene") {
      if (!fits_a_line(rest)) rd.fail("the scene line has no scene");
      r.scene = std::string(rest);
      seen_scene = true;
    } else if (w == "pref") {
      const std::string_view kind = word(rest);
      const std::string_view key = word(rest);
      if (key.empty()) rd.fail("a pref line needs a kind, a key and a value");
      if (kind == "int")
        r.prefs.push_back({std::string(key), rd.number<int>(rest, "a whole number")});
      else if (kind == "float")
        r.prefs.push_back({std::string(key), rd.number<float>(rest, "a number")});
      else
        rd.fail("a pref is int or float, not '" + std::string(kind) + "'");
    } else if (w == "section") {
      ReplaySection sec;
      sec.x = rd.number<int>(word(rest), "a section's place in whole units");
      if (!fits_a_line(rest)) rd.fail("a section line needs a place and a name");
      sec.name = std::string(rest);
      r.course.push_back(std::move(sec));
    } else if (w == "track") {
      r.track_every = rd.number<double>(word(rest), "the track's interval in seconds");
      if (!(r.track_every >= 0.01 && r.track_every <= 10)) rd.fail("the track's interval must be from 0.01 to 10 s");
      // A filled track means an earlier track line, since every point below adds at least one
      // sample. The loop relies on starting empty, as an empty track marks the first point.
      if (!r.track.empty()) rd.fail("a second track line");
      int64_t x = 0, y = 0;
      while (!rest.empty()) {
        const std::string_view point = word(rest);
        const size_t colon = point.find(':'), comma = point.find(',');
        if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon)
          rd.fail("a track point is GAP:DX,DY, got '" + std::string(point) + "'");
        const int64_t gap = rd.number<int64_t>(point.substr(0, colon), "a number of samples");
        const int64_t dx = rd.number<int>(point.substr(colon + 1, comma - colon - 1), "a whole number of units");
        const int64_t dy = rd.number<int>(point.substr(comma + 1), "a whole number of units");
        // The first point is the start and must have gap 0. Later gaps run from 1 to
        // track_longest_gap: 0 would put two points on one sample, and the fill below divides by
        // the gap.
        if (r.track.empty() ? gap != 0 : (gap < 1 || gap > static_cast<int64_t>(track_longest_gap)))
          rd.fail("a track point's gap is out of range");
        // Tested before anything is added, because a few characters of text can stand for up to
        // 100 samples.
        if (r.track.size() + static_cast<size_t>(gap) > static_cast<size_t>(max_replay_frames))
          rd.fail("the track is longer than any run");
        constexpr int64_t far = 100'000'000;  // far beyond any course
        // The sums are 64 bit and each step was read as an int, so they cannot overflow. Once they
        // pass, x and y fit the int casts below.
        if (std::abs(x + dx) > far || std::abs(y + dy) > far) rd.fail("the track goes out of the world");
        // The track gets back one entry for each sample, so its index still tells the time. From
        // (0,0), the point 2:20,1 first adds (10,1), as 0.5 rounds away from zero, and then
        // (20,1). A filled point can thus differ from the recorded one by the tolerance plus the
        // rounding.
        for (int64_t i = 1; i < gap; ++i)  // the points left out, on the line again
          r.track.push_back({static_cast<int>(std::lround(static_cast<double>(x) + static_cast<double>(dx * i) / gap)),
                             static_cast<int>(std::lround(static_cast<double>(y) + static_cast<double>(dy * i) / gap))});
        x += dx;
        y += dy;
        r.track.push_back({static_cast<int>(x), static_cast<int>(y)});
      }
    } else if (w == "distance") {
      r.distance = rd.number<float>(rest, "a distance");
    } else if (w == "frames") {
      r.frames = rd.number<int64_t>(rest, "a number of frames");
      if (r.frames < 0 || r.frames > max_replay_frames) rd.fail("the number of frames is out of range");
      seen_frames = true;
    } else {
      ReplayInput in;
      // A word that is no header is taken for a frame number, so a misspelt header word ends here,
      // which is why the message names both.
      in.frame = rd.number<int64_t>(w, "a frame number or a header word");
      if (in.frame < 1 || in.frame > max_replay_frames) rd.fail("the frame number is out of range");
      // Several inputs may share a frame and keep their order. Going back is refused because
      // before_frame walks the list once and stops at the first input that is not due.
      if (!r.inputs.empty() && in.frame < r.inputs.back().frame) rd.fail("the inputs are out of frame order");
      InputEvent& e = in.event;
      const std::string_view kind = word(rest);
      auto up_down = [&](std::string_view v) {
        if (v == "down") return true;
        if (v == "up") return false;
        rd.fail("expected down or up, got '" + std::string(v) + "'");
      };
      if (kind == "key") {
        const std::string_view name = word(rest);
        e.kind = InputEvent::Kind::key;
        const Key k = key_from_name(name);
        if (k == Key::unknown) rd.fail("no key named '" + std::string(name) + "'");
        e.code = static_cast<int>(k);
        e.down = up_down(rest);
      } else if (kind == "pad") {
        e.kind = InputEvent::Kind::pad;
        e.code = rd.number<int>(word(rest), "a pad button");
        if (e.code < 0 || e.code >= static_cast<int>(PadButton::count)) rd.fail("no such pad button");
        e.down = up_down(rest);
      } else if (kind == "press" || kind == "release" || kind == "click") {
        e.kind = kind == "press" ? InputEvent::Kind::press
                 : kind == "release" ? InputEvent::Kind::release
                                     : InputEvent::Kind::click;
        if (!fits_a_line(rest)) rd.fail(std::string(kind) + " needs a name");
        e.name = std::string(rest);
      } else if (kind == "axis") {
        e.kind = InputEvent::Kind::axis;
        e.value = rd.number<float>(word(rest), "an axis value");
        if (!fits_a_line(rest)) rd.fail("axis needs a name");
        e.name = std::string(rest);
      } else if (kind == "pointer") {
        e.kind = InputEvent::Kind::pointer;
        // The text has no mark for this: a pointer input is the one kind that note() records
        // inside a frame, so the kind is enough to tell.
        in.in_frame = true;
        const std::string_view hook = word(rest);
        e.code = hook == "down" ? 0 : hook == "up" ? 1 : hook == "click" ? 2 : hook == "drag" ? pointer_drag : -1;
        if (e.code < 0) rd.fail("a pointer goes down, up, click or drag, not '" + std::string(hook) + "'");
        if (e.code == pointer_drag) {
          e.value = rd.number<float>(word(rest), "where the drag went in the slider's range");
          if (!(e.value >= 0 && e.value <= 1)) rd.fail("a drag goes from 0 to 1 of the slider's range");
        }
        if (!fits_a_line(rest)) rd.fail("pointer needs an object's path");
        e.name = std::string(rest);
      } else if (kind == "focus-lost" && rest.empty()) {
        e.kind = InputEvent::Kind::focus_lost;
      } else {
        rd.fail("unknown input '" + std::string(kind) + "'");
      }
      r.inputs.push_back(std::move(in));
    }
  }
  rd.line = 0;
  // Prefs, sections, track, distance and inputs may be missing; the lines tested here may not,
  // since without them the run could not be started or its length known.
  if (!seen_content) throw ReplayError(source + ": damaged: no content line");
  if (!seen_seed || !seen_step || !seen_clock || !seen_scene || !seen_frames)
    throw ReplayError(source + ": damaged: its start (seed, step, clock, scene) or its length is missing");
  // The inputs are in frame order, so looking at the last one is enough. In a run of 120 frames,
  // an input for frame 121 would never be played.
  if (!r.inputs.empty() && r.inputs.back().frame > r.frames)
    throw ReplayError(source + ": damaged: an input comes after the run's last frame");
  return r;
}

// Size and kind are tested before the file is opened, so that a huge file is turned down without
// being read into memory.
Replay load_replay(const fs::path& file) {
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (!fs::exists(st)) throw ReplayError(file.string() + ": there is no replay file of that name");
  if (!fs::is_regular_file(st)) throw ReplayError(file.string() + ": is not a file");
  const auto size = fs::file_size(file, ec);
  if (ec || size > max_replay_bytes) throw ReplayError(file.string() + ": not a replay: larger than 16 MiB");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ReplayError(file.string() + ": cannot read the replay file");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_replay(text.str(), file.string());
}

// Writes beside the target and renames at the end, so a write that fails halfway leaves an earlier
// replay of that name as it was. On false, error says why.
bool save_replay(const Replay& r, const fs::path& file, std::string& error) {
  const fs::path temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write '" + temp.string() + "'";
      return false;
    }
    out << write_replay(r);
    // The stream buffers, so a full disk may show only once the data is pushed out; the test below
    // has to come after this.
    out.flush();
    if (!out) {
      error = "cannot write '" + temp.string() + "' (is the disk full?)";
      return false;
    }
  }
  std::error_code ec;
  // The block above has closed the stream by now, so the whole text is in the file that gets the
  // final name.
  fs::rename(temp, file, ec);
  if (ec) {
    // The message is built before the removal, which reuses ec and would overwrite the reason.
    error = "cannot write '" + file.string() + "': " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// One hash for the names and bytes of the files in the folder. It is worked out once for each path
// and kept for the life of the process, so files changed afterwards do not alter the answer. The
// lock is held throughout, and a second thread waits for the result instead of repeating the work.
std::string content_hash(const fs::path& content_dir) {
  static std::mutex lock;
  static std::map<fs::path, std::string> known;
  const std::lock_guard<std::mutex> hold(lock);
  if (auto it = known.find(content_dir); it != known.end()) return it->second;
  std::vector<fs::path> files;
  std::error_code ec;
  // fs::relative(p, content_dir): the iterator goes down through real folders only, so a file that
  // is no link is where its path below the folder says (looked up link by link, each file's
  // canonical path, for a whole folder, takes a fifth of a second in a browser).
  const fs::path base = fs::weakly_canonical(content_dir, ec);
  for (fs::recursive_directory_iterator it(content_dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec))
      files.push_back(it->is_symlink(ec) ? fs::weakly_canonical(it->path(), ec).lexically_relative(base)
                                         : it->path().lexically_relative(content_dir));
  // Folder iteration has no fixed order; without sorting, the same content could hash differently
  // on two machines.
  std::sort(files.begin(), files.end());
  uint64_t h = fnv1a("voskari content");
  std::string bytes;
  for (const fs::path& rel : files) {
    // The zero byte ends the name, and the length hashed below fixes where the bytes end. Without
    // them, moving a character from a file's name to its start could leave the hash the same.
    h = fnv1a(rel.generic_string() + '\0', h);
    // Read in one piece: a stream copied character by character takes seconds in the browser.
    bytes.clear();
    std::ifstream in(content_dir / rel, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
      bytes.resize(static_cast<size_t>(size));
      // The file was opened at its end to learn its size, so the read has to go back to the start
      // first.
      in.seekg(0);
      in.read(bytes.data(), size);
      bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    }
    h = fnv1a(std::to_string(bytes.size()) + '\0', h);
    h = fnv1a(bytes, h);
  }
  return known[content_dir] = hex(h);
}

void check_replay_content(const Replay& r, const std::string& here, const std::string& source) {
  if (r.content != here)
    throw ReplayError(source + ": recorded on other content (its content " + r.content + ", this game's " + here +
                      "): it would not play the same run here");
}

// Both listeners hold a pointer to this recorder, so it must stay at its address while they are
// set; the destructor takes them off again. They report from now on, but note() drops everything
// until begin() has been called.
ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {
  auto tell = [this](const InputEvent& e) { note(e); };
  engine_.input().listener = tell;
  engine_.virtual_input().listener = tell;
}

ReplayRecorder::~ReplayRecorder() {
  engine_.input().listener = nullptr;
  engine_.virtual_input().listener = nullptr;
}

// Takes the state that ReplayPlayer::start() puts back, so it has to run before the recorded run
// changes the clock or the preferences. Anything recorded earlier is thrown away.
void ReplayRecorder::begin(const std::string& scene, uint64_t seed, double step, std::string content) {
  replay_ = Replay{};
  replay_.content = std::move(content);
  replay_.seed = seed;
  replay_.step = step;
  const Time& t = engine_.time();
  replay_.clock_time = t.time;
  replay_.clock_unscaled = t.unscaled_time;
  replay_.clock_frame = t.frame;
  replay_.time_scale = t.time_scale;
  replay_.scene = scene;
  // Entries that are neither int nor float are left out, and so are floats that are not finite,
  // which parse_replay would refuse.
  for (const auto& [key, value] : engine_.prefs().entries()) {
    if (const int* i = std::get_if<int>(&value))
      replay_.prefs.push_back({key, *i});
    else if (const float* f = std::get_if<float>(&value); f && std::isfinite(*f))
      replay_.prefs.push_back({key, *f});
  }
  recording_ = true;
}

void ReplayRecorder::note(const InputEvent& e) {
  if (!recording_) return;
  const Time& t = engine_.time();
  ReplayInput in;
  in.event = e;
  if (t.in_frame) {
    // Inside a frame only the UI's pointer step is input from outside: the rest (a touch button
    // setting its axis, a pad standing for a key) follows from it and plays again by itself.
    if (e.kind != InputEvent::Kind::pointer) return;
    in.in_frame = true;
    in.frame = t.frame - replay_.clock_frame;
  } else {
    if (e.kind == InputEvent::Kind::pointer) return;
    // Between frames an input belongs to the frame about to run, hence the 1. With a recorded
    // clock frame of 100 and the clock at 105, it is noted for frame 6, while a pointer event
    // inside the frame numbered 105 is noted for frame 5.
    in.frame = t.frame + 1 - replay_.clock_frame;
  }
  // Keeps out what could not be read back: a name that is empty or breaks the line, a value that
  // is not finite, a frame below 1. The last happens when recording begins in the middle of a
  // frame and a pointer event follows in that same frame.
  if ((e.kind != InputEvent::Kind::key && e.kind != InputEvent::Kind::pad && e.kind != InputEvent::Kind::focus_lost &&
       !fits_a_line(e.name)) ||
      ((e.kind == InputEvent::Kind::axis || e.kind == InputEvent::Kind::pointer) && !std::isfinite(e.value)) ||
      in.frame < 1)
    return;
  // A drag moves the slider many times a frame; only where it was at the frame's end counts.
  if (e.kind == InputEvent::Kind::pointer && e.code == pointer_drag && !replay_.inputs.empty()) {
    // Only the newest input is compared, so another event in between starts a new entry and the
    // order stays true. Drags to 0.2, 0.35 and 0.5 in one frame leave a single entry with 0.5.
    ReplayInput& last = replay_.inputs.back();
    if (last.in_frame && last.frame == in.frame && last.event.kind == e.kind && last.event.code == e.code &&
        last.event.name == e.name) {
      last.event.value = e.value;
      return;
    }
  }
  replay_.inputs.push_back(std::move(in));
}

void ReplayRecorder::section(float x, const std::string& name) {
  if (!recording_ || !std::isfinite(x) || !fits_a_line(name)) return;
  constexpr float far = 1e8f;
  // Clamping comes before rounding so that the result fits an int.
  replay_.course.push_back({static_cast<int>(std::lround(std::clamp(x, -far, far))), name});
}

void ReplayRecorder::track(float x, float y) {
  if (!recording_ || !std::isfinite(x) || !std::isfinite(y)) return;
  constexpr float far = 1e8f;
  // The clamp is the same bound that parse_replay sets for a track, so what is recorded here can
  // be read back, and the step between two points still fits an int.
  replay_.track.push_back({static_cast<int>(std::lround(std::clamp(x, -far, far))),
                           static_cast<int>(std::lround(std::clamp(y, -far, far)))});
}

namespace {
// run-000042.vsr → 42; -1 for any other name.
long run_number(const fs::path& p) {
  const std::string n = p.filename().string();
  // Exactly six digits are expected: 4 characters of run-, 6 digits and 4 of .vsr make 14. A
  // shorter number such as run-42.vsr is not counted as a run.
  if (n.size() != 14 || n.rfind("run-", 0) != 0 || n.substr(10) != ".vsr") return -1;
  long v = -1;
  const auto [end, ec] = std::from_chars(n.data() + 4, n.data() + 10, v);
  return ec == std::errc() && end == n.data() + 10 ? v : -1;
}
}  // namespace

// Gives the numbered replays with the lowest number first. A folder that is missing or cannot be
// read gives an empty list, not an error, and files with other names are passed over.
std::vector<std::pair<long, fs::path>> run_replays(const fs::path& folder) {
  std::vector<std::pair<long, fs::path>> runs;
  std::error_code ec;
  if (folder.empty()) return runs;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (const long n = run_number(it->path()); n >= 0) runs.emplace_back(n, it->path());
  std::sort(runs.begin(), runs.end());
  return runs;
}

// An empty save folder stays empty, which run_replays answers with no runs; joining it would give
// a replays folder relative to the working directory.
fs::path replay_folder(const fs::path& save_dir) { return save_dir.empty() ? fs::path() : save_dir / "replays"; }

// Works on a copy, so recording can go on afterwards. An input that came after the last frame is
// already noted for the next one and is dropped here, because parse_replay refuses inputs beyond
// the length: after 120 frames, a key noted for frame 121 goes.
Replay ReplayRecorder::snapshot(float distance) const {
  Replay r = replay_;
  r.frames = std::max<int64_t>(engine_.time().frame - replay_.clock_frame, 0);
  r.distance = std::isfinite(distance) ? distance : 0;
  while (!r.inputs.empty() && r.inputs.back().frame > r.frames) r.inputs.pop_back();  // for the next frame
  return r;
}

// Puts back what begin() noted. The stored preferences are emptied first, so that a key the
// recording did not have cannot influence the run, and the scene is loaded last, so that whatever
// it reads while loading is already the recorded state.
void ReplayPlayer::start(Engine& engine) {
  engine.prefs().delete_all();
  for (const ReplayPref& p : replay_.prefs) engine.prefs().set_named(p.key, p.value);
  Time& t = engine.time();
  t.time = replay_.clock_time;
  t.unscaled_time = replay_.clock_unscaled;
  t.frame = replay_.clock_frame;
  t.time_scale = replay_.time_scale;
  engine.random().seed(replay_.seed);
  engine.load_scene(replay_.scene);
  next_ = 0;
}

int64_t ReplayPlayer::frames_run(const Engine& engine) const { return engine.time().frame - replay_.clock_frame; }

// To be called ahead of each frame, while the clock still shows the frames already run; the 1
// makes it the frame about to start. Pointer inputs, though recorded inside their frame, are
// handed to the UI here as well.
void ReplayPlayer::before_frame(Engine& engine) {
  const int64_t frame = frames_run(engine) + 1;
  Input& in = engine.input();
  while (next_ < replay_.inputs.size() && replay_.inputs[next_].frame <= frame) {
    const ReplayInput& r = replay_.inputs[next_++];
    const InputEvent& e = r.event;
    // The gate is raised for this one event and lowered straight after, so it is down again by the
    // time the frame runs.
    in.set_live_gate(true);
    switch (e.kind) {
      case InputEvent::Kind::key:
        in.key_event(static_cast<Key>(e.code), e.down);
        break;
      case InputEvent::Kind::pad:
        in.pad_event(static_cast<PadButton>(e.code), e.down);
        break;
      case InputEvent::Kind::press:
        engine.virtual_input().press(e.name);
        break;
      case InputEvent::Kind::release:
        engine.virtual_input().release(e.name);
        break;
      case InputEvent::Kind::axis:
        engine.virtual_input().set_axis(e.name, e.value);
        break;
      case InputEvent::Kind::pointer:
        engine.ui().inject_pointer(e);
        break;
      case InputEvent::Kind::click:
        // Without a scene, or with no object at that path, the click is passed over and the replay
        // goes on.
        if (Scene* s = engine.scene())
          if (GameObject* o = s->find_path(e.name)) engine.ui().click(*o);
        break;
      case InputEvent::Kind::focus_lost:
        if (on_focus_lost) on_focus_lost(engine);
        break;
    }
    in.set_live_gate(false);
  }
}

}  // namespace eng
