/*
 * Turns play into replay files. A scene start opens a recording, each later frame adds the hero's
 * track and newly laid course sections to it, and closing it takes a snapshot with the distance
 * reached. In the run modes that snapshot goes to the store, which numbers it, prunes old files
 * and updates the best. In single-file mode there is no store, and nothing is written until the
 * session finishes.
 */
#include "app/run_replays.hpp"

#include <algorithm>
#include <utility>
#include <iostream>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/run/GameOverScript.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/world/chase/LvlManager.hpp"

namespace voskari {

namespace {

namespace fs = std::filesystem;

// Callers rely on ascending order: the front is dropped as the oldest, the back is taken as the
// newest.
std::vector<std::pair<long, fs::path>> runs_in(const fs::path& dir) { return eng::run_replays(dir); }

}  // namespace

bool is_run_scene(const std::string& s) { return s == game::scenes::Game || s == game::scenes::Game1; }

std::optional<fs::path> ReplayStore::last() const {
  const auto runs = runs_in(dir_);
  if (runs.empty()) return std::nullopt;
  return runs.back().second;
}

bool ReplayStore::keep(const eng::Replay& r, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  auto runs = runs_in(dir_);
  const long next = runs.empty() ? 1 : (runs.back().first + 1) % 1000000;
  char name[32];
  std::snprintf(name, sizeof name, "run-%06ld.vsr", next);
  // Saved before anything is pruned, so a failed write costs no older replay.
  if (!eng::save_replay(r, dir_ / name, error)) return false;
  runs.emplace_back(next, dir_ / name);
  // With a limit of 20, a 21st run removes one file. The entry leaves the list even if the removal
  // fails, so the loop ends.
  while (keep_ > 0 && runs.size() > static_cast<size_t>(keep_)) {
    fs::remove(runs.front().second, ec);
    runs.erase(runs.begin());
  }
  bool better = true;
  try {
    // Strictly further: a tie leaves the earlier best in place.
    better = r.distance > eng::load_replay(best()).distance;
  } catch (const eng::ReplayError&) {
    // no best yet, or one that cannot be read: this run takes its place
  }
  return !better || eng::save_replay(r, best(), error);
}

RunReplays::RunReplays(eng::Engine& engine, Mode mode, fs::path where, uint64_t seed, double step)
    : engine_(engine),
      mode_(mode),
      where_(std::move(where)),
      seed_(seed),
      step_(step),
      content_(eng::content_hash(engine.options().content_dir)),
      recorder_(engine) {
  if (mode_ != Mode::record_file) store_.emplace(where_, mode_ == Mode::every_run ? 0 : kept_runs);
}

RunReplays::~RunReplays() = default;

void RunReplays::scene_starting(const std::string& scene, uint64_t run_seed) {
  const bool from_outside = !engine_.time().in_frame;  // the start, or a script's scene line
  if (mode_ == Mode::record_file) {
    // A scene the game loads itself, within a frame, continues the recording; one loaded from
    // outside starts it afresh.
    if (!recorder_.recording() || from_outside) {
      // The replay starts from the seed, whatever the scene drew before.
      engine_.random().seed(seed_);
      recorder_.begin(scene, seed_, step_, content_);
      looked_up_ = false;
      hero_ = {};
      course_ = {};
      laid_ = 0;
      run_started_at_ = -1;
      next_sample_ = 0;
    }
    return;
  }
  // Must come before the resets: end_run reads the distance through the lookup of the scene being
  // left.
  if (recorder_.recording()) end_run();
  looked_up_ = false;
  hero_ = {};
  course_ = {};
  laid_ = 0;
  run_started_at_ = -1;
  next_sample_ = 0;
  if (is_run_scene(scene)) recorder_.begin(scene, run_seed, step_, content_);
}

// Searches the scene once per scene start and keeps the first match of each component. Without a
// counter the distance is 0.
float RunReplays::distance() {
  if (!looked_up_) {
    looked_up_ = true;
    if (eng::Scene* s = engine_.scene())
      for (const auto& o : s->objects()) {
        if (auto* g = o->get_component<game::GameOverScript>(); g && !game_over_) game_over_ = eng::Ref<game::GameOverScript>(g);
        if (auto* d = o->get_component<game::DistanceCalculator1>(); d && !counter_)
          counter_ = eng::Ref<game::DistanceCalculator1>(d);
        if (auto* h = o->get_component<game::PlatformerCharacter2D>(); h && !hero_ && o->name() == game::names::Character)
          hero_ = eng::Ref<game::PlatformerCharacter2D>(h);
        if (auto* m = o->get_component<game::LvlManager>(); m && !course_) course_ = eng::Ref<game::LvlManager>(m);
      }
  }
  const game::DistanceCalculator1* d = counter_.get();
  return d ? d->distance : 0.f;
}

void RunReplays::after_frame() {
  if (!recorder_.recording()) return;
  // Called for its lookup; the value is not needed here.
  distance();
  // The hero's way from the start button on, for the ghost.
  if (const game::PlatformerCharacter2D* h = hero_.get()) {
    const double now = engine_.time().time;
    if (run_started_at_ < 0 && h->StartRun) run_started_at_ = now;
    // The first sample falls on the starting frame. The small tolerance keeps rounding from
    // pushing a due sample to the next frame.
    if (run_started_at_ >= 0 && now - run_started_at_ + 1e-9 >= next_sample_) {
      const eng::Vec2 p = h->object().position();
      recorder_.track(p.x, p.y);
      next_sample_ += eng::Replay{}.track_every;
    }
  }
  // The course as it is laid, so that the ghost of this run can tell where another run's parts.
  if (const game::LvlManager* m = course_.get())
    for (; laid_ < m->course().size(); ++laid_) recorder_.section(m->course()[laid_].x, m->course()[laid_].name);
  if (mode_ == Mode::record_file) return;
  if (const game::GameOverScript* g = game_over_.get(); g && g->active_and_enabled()) end_run();
}

void RunReplays::end_run() {
  const eng::Replay r = recorder_.snapshot(distance());
  recorder_.stop();
  game_over_ = {};
  counter_ = {};
  // Single-file mode has no store, and a run without frames is not worth a file.
  if (!store_ || r.frames == 0) return;
  std::string error;
  if (!store_->keep(r, error)) {
    std::cerr << "voskari: the run's replay is not kept: " << error << "\n";
    return;
  }
  // Later runs do not replace a path that take_kept has yet to hand over.
  if (!first_kept_) first_kept_ = store_->last();
}

std::optional<fs::path> RunReplays::take_kept() {
  if (recorder_.recording() && mode_ != Mode::record_file) end_run();
  return std::exchange(first_kept_, std::nullopt);
}

void RunReplays::finish() {
  if (mode_ == Mode::record_file) {
    std::string error;
    // Failure throws here, while a run that cannot be kept only prints a warning.
    if (!eng::save_replay(recorder_.snapshot(distance()), where_, error))
      throw std::runtime_error("--record: " + error);
    return;
  }
  if (recorder_.recording()) end_run();
}

}  // namespace voskari
