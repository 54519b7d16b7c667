#pragma once
// What window and headless runs share: making the engine, the save store's warning, the script.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/cli.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/replay.hpp"
#include "engine/data/script.hpp"

namespace voskari {

// A failure that is neither a bad flag nor bad data (exit code 1).
struct RunError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The settings files the game cannot run without (layers, the scene list, the ad settings): each must
// be there and be read without fault, or DataError names it. Engines made by tests and tools may go
// without them; the game itself does not.
void check_settings(eng::Engine& engine);

// Work of the start's content check per window frame: the menu shows at once and stays smooth.
constexpr double content_check_seconds_per_frame = 0.004;

// Starts the check of every scene of the scene list (those with a file; the start scene is loaded
// already) and of all they reach; see Engine::start_content_check.
void start_content_check(eng::Engine& engine, const std::string& start_scene, double seconds_per_frame);

class Session {
 public:
  // Reads the script (ScriptError), checks that every file the run will write can be written
  // (ScriptError for a script's dump, UsageError for --dump and --screenshot), makes the engine
  // with every class registered (DataError for bad settings; headless runs without --save-dir get
  // a fresh store in memory), checks the start scene exists (UsageError) and loads it (DataError),
  // and checks the content every other scene reaches (DataError): at once in headless runs, in
  // the first frames of a window run, and always before another scene starts.
  // `profile`, when given, hears of everything the engine does from its start on.
  Session(const Options& options, bool audio_device, eng::Profile* profile = nullptr);
  ~Session();

  eng::Engine& engine() { return *engine_; }
  // Runs the script actions (or feeds the replay's inputs) due before the next frame.
  void before_frame();
  // After each frame (a run's game over ends its replay).
  void after_frame();
  // The game frame's length: a replay's own, else 1/fps headless and 1/60 s in the window.
  double frame_seconds() const;
  // A replay being played: the frames it lasts.
  std::optional<int64_t> replay_frames() const;
  bool replay_done() const { return player_ && player_->done(*engine_); }
  int64_t replay_progress() const { return player_ ? player_->frames_run(*engine_) : 0; }
  // The window lost the focus: a run pauses (and a recorded run keeps that).
  void focus_lost();
  // Adds script actions given as text (the web page's hook for its tests); their times count from
  // now. Throws ScriptError as a --script file would.
  void run_script_text(const std::string& text);
  // After the last frame: reports script actions whose time never came, writes --dump, flushes the
  // save store and reports a save warning not yet shown.
  void finish();

 private:
  void show_save_warning();

  const Options& options_;
  std::optional<eng::ReplayPlayer> player_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<class RunReplays> replays_;
  std::optional<eng::ScriptRunner> script_;
  std::vector<eng::ScriptRunner> added_scripts_;
  std::string last_warning_;
  std::set<std::string> shown_warnings_;  // each line of the store's warning once
};

}  // namespace voskari
