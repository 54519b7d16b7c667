#pragma once
// Every run is recorded: from the start of each run scene until its game over, the next scene or
// the end of the session, and kept in the save folder (the last 20 runs and the best). `--record`
// records whatever the headless run plays instead, into one file.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/data/replay.hpp"

namespace game {
class PlatformerCharacter2D;
class DistanceCalculator1;
class GameOverScript;
class LvlManager;
}  // namespace game

namespace voskari {

// The scenes that are a run ("Game", and "Game1", the run restarted by a death zone). Each run
// starts from the session's seed, so the same seed lays the same course.
bool is_run_scene(const std::string& scene);

// How many runs the replay folder keeps besides the best one.
constexpr int kept_runs = 20;

// The replays kept beside the save: replays/run-NNNNNN.vsr (the newest kept_runs) and
// replays/best.vsr (the longest run). Each is written whole through a rename, so a kill loses at
// most the run being written, never another replay and never the save.
class ReplayStore {
 public:
  // keep: how many runs it keeps (0: every one).
  explicit ReplayStore(std::filesystem::path dir, int keep = kept_runs) : dir_(std::move(dir)), keep_(keep) {}
  // Keeps the run and drops the oldest past the number kept; it becomes the best when it went further
  // than the best kept (or the best cannot be read). False, and why, when it cannot be written.
  bool keep(const eng::Replay& r, std::string& error);
  std::filesystem::path best() const { return dir_ / "best.vsr"; }
  std::optional<std::filesystem::path> last() const;  // the newest run
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  int keep_;
};

class RunReplays {
 public:
  enum class Mode { runs, every_run, record_file };
  // Runs: the run scenes are recorded into the store in the folder `where` (the last runs and the
  // best); every_run: the same, keeping every run. Record_file: the first scene, and any a script
  // loads, into the file `where`.
  RunReplays(eng::Engine& engine, Mode mode, std::filesystem::path where, uint64_t seed, double step);
  ~RunReplays();

  // Called when a scene is about to start (see Engine::scene_starting); a run scene starts from
  // run_seed.
  void scene_starting(const std::string& scene, uint64_t run_seed);
  // Ends the run being recorded now (written as at its game over) and gives the file of the first
  // run kept since the last call, if any.
  std::optional<std::filesystem::path> take_kept();
  // After each frame: a game over ends the run's replay.
  void after_frame();
  // The end of the session: the replay being recorded is written.
  void finish();
  eng::ReplayRecorder& recorder() { return recorder_; }

 private:
  void end_run();
  float distance();

  eng::Engine& engine_;
  Mode mode_;
  std::filesystem::path where_;
  uint64_t seed_;
  double step_;
  std::string content_;
  eng::ReplayRecorder recorder_;
  std::optional<ReplayStore> store_;
  eng::Ref<game::GameOverScript> game_over_;
  eng::Ref<game::DistanceCalculator1> counter_;
  eng::Ref<game::PlatformerCharacter2D> hero_;
  eng::Ref<game::LvlManager> course_;
  size_t laid_ = 0;  // the course's sections already in the replay
  double run_started_at_ = -1;  // scaled time when the hero started running; -1: not yet
  double next_sample_ = 0;
  bool looked_up_ = false;
  std::optional<std::filesystem::path> first_kept_;
};

}  // namespace voskari
