#pragma once
// A run's replay: what the run started from (the content it ran on, its seed, the clock, the save
// values it found) and every input it received, by fixed frame. Played back on the same content it
// gives the same run, frame for frame, headless or in a window.
//
// The file is text, one item a line:
//   voskari-replay FORMAT
//   content HASH          the built content's hash (see content_hash)
//   seed N
//   step SECONDS          the game frame's length
//   clock TIME UNSCALED FRAME TIMESCALE   the engine's clock when the scene started
//   scene NAME
//   pref int|float KEY VALUE               each value of the save when the scene started
//   FRAME EVENT ...                        the inputs, by frame from the start (1: the first frame)
//   section X NAME                         each course section the run laid, in order: where it
//                                          starts (whole units) and its template's name (format 2 on)
//   track SECONDS X,Y DX,DY ...            where the hero was, every SECONDS of game time from the
//                                          run's start, in whole units (then each from the last)
//   distance METRES                        how far the run went (the best run is the longest)
//   frames N                               how many frames the run lasted
//   check HASH                             of every byte before this line
// EVENT: key NAME down|up, pad N down|up, press NAME, release NAME, axis VALUE NAME,
// pointer down|up|click PATH, pointer drag T PATH (a slider dragged to T of its range, from 0 to 1;
// format 2 on), click PATH, focus-lost. NAME and PATH run to the end of the line.
//
// Format 1 files (no sections, no drags) are read as they are; their course is not known.
#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/input/input_event.hpp"

namespace eng {

class Engine;

// A replay that cannot be played here (other content, a newer format, damage): the message names
// what differs. The program exits with 2.
struct ReplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int replay_format = 2;
// Far beyond a long run's (an hour of play is some 2 MB at a tap a frame); a bigger file is refused
// before it is read into memory.
inline constexpr size_t max_replay_bytes = 16u << 20;
// A run of more than a day of frames is no run the game recorded.
inline constexpr int64_t max_replay_frames = int64_t{60} * 60 * 60 * 24;

struct ReplayInput {
  int64_t frame = 1;      // 1: the first frame of the run
  bool in_frame = false;  // a pointer step inside that frame, not an input before it
  InputEvent event;
};

struct ReplayPref {
  std::string key;
  std::variant<int, float> value;
};

// A course section as the run laid it.
struct ReplaySection {
  int x = 0;  // where it was placed, in whole units
  std::string name;  // its template
  bool operator==(const ReplaySection&) const = default;
};

struct Replay {
  int format = replay_format;
  std::string content;  // hex hash
  uint64_t seed = 1;
  double step = 1.0 / 60.0;
  double clock_time = 0, clock_unscaled = 0;
  int64_t clock_frame = 0;
  float time_scale = 1;
  std::string scene;
  std::vector<ReplayPref> prefs;
  std::vector<ReplayInput> inputs;
  // The sections the run laid, in order; known only from format 2 on (older files did not keep them).
  std::vector<ReplaySection> course;
  bool course_known() const { return format >= 2; }
  // The hero's way, for the ghost: a position every track_every seconds of scaled time from the
  // moment the run started (the start button), in whole units.
  double track_every = 0.1;
  std::vector<std::array<int, 2>> track;
  float distance = 0;
  int64_t frames = 0;
};

// The replays kept beside a save (`save_dir`/replays): the last runs and the best.
std::filesystem::path replay_folder(const std::filesystem::path& save_dir);
inline constexpr const char* best_replay_name = "best.vsr";
// The kept runs' replays in a replay folder (run-NNNNNN.vsr), oldest first, with their numbers.
std::vector<std::pair<long, std::filesystem::path>> run_replays(const std::filesystem::path& folder);

std::string write_replay(const Replay& r);
// The check line's hash of the bytes before it.
std::string replay_check(std::string_view text);
// `source` names the file in messages. Throws ReplayError.
Replay parse_replay(std::string_view text, const std::string& source);
Replay load_replay(const std::filesystem::path& file);
// Writes through a temporary file and a rename, so that a kill leaves the old file or the new one.
// False (and why) when it cannot.
bool save_replay(const Replay& r, const std::filesystem::path& file, std::string& error);

// A hash of every file of a built content folder (their paths and bytes), in hex: two folders
// with the same hash run the same game. Read once per folder and process.
std::string content_hash(const std::filesystem::path& content_dir);

// Throws ReplayError unless the replay was recorded on this content.
void check_replay_content(const Replay& r, const std::string& here, const std::string& source);

// Records the inputs a scene receives from its start. Listens to the engine's input while it lives.
class ReplayRecorder {
 public:
  explicit ReplayRecorder(Engine& engine);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Starts a new replay of `scene` (call before its objects' first creation step: the save values
  // and the clock are taken now).
  void begin(const std::string& scene, uint64_t seed, double step, std::string content);
  bool recording() const { return recording_; }
  // The replay so far, with the frames run until now.
  Replay snapshot(float distance) const;
  // Adds the hero's position to the track.
  void track(float x, float y);
  // Adds a section the run laid to its course.
  void section(float x, const std::string& name);
  void stop() { recording_ = false; }

 private:
  void note(const InputEvent& e);
  Engine& engine_;
  bool recording_ = false;
  Replay replay_;
};

// Feeds a replay's inputs to an engine whose scene was started from it (see start_replay).
class ReplayPlayer {
 public:
  explicit ReplayPlayer(Replay r) : replay_(std::move(r)) {}
  // Sets the engine's save values, clock and random numbers as the replay's start found them and
  // loads its scene. Throws DataError as load_scene does.
  void start(Engine& engine);
  // Feeds the inputs due before the next frame (and hands that frame's pointer inputs to the UI).
  void before_frame(Engine& engine);
  // Frames of the replay run so far, and whether all have run.
  int64_t frames_run(const Engine& engine) const;
  bool done(const Engine& engine) const { return frames_run(engine) >= replay_.frames; }
  const Replay& replay() const { return replay_; }
  // Called for a focus-lost input (the program pauses the run as the window did).
  std::function<void(Engine&)> on_focus_lost;

 private:
  Replay replay_;
  size_t next_ = 0;
};

}  // namespace eng
