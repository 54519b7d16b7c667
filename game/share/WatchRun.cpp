/*
 * Finds a kept replay file and either plays it or shares a copy of it. Everything rests on
 * replay(), which looks at the disk on each call: refresh uses it to grey the button, and Watch
 * and Share ask it again when pressed, as the file may have gone since. Updates repeat the look
 * only while the button is greyed.
 */
#include "game/share/WatchRun.hpp"

#include <iostream>
#include <system_error>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/data/replay.hpp"
#include "engine/services/cache_folder.hpp"
#include "engine/services/services.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/ui/button.hpp"

namespace game {

namespace {
constexpr const char* SharedRun = "best run.vsr";
constexpr const char* Subject = "Voskari";
}  // namespace

ENG_DESCRIBE(WatchRun) {
  c.field("Which", &WatchRun::Which).op("Watch", &WatchRun::Watch).op("Share", &WatchRun::Share);
}

std::filesystem::path WatchRun::replay() const {
  const std::filesystem::path folder = eng::replay_folder(engine().options().save_dir);
  if (folder.empty()) return {};
  std::error_code ec;
  // Any value other than "best" falls through to the last entry of the run list. The error code
  // makes a failed file check count as no file instead of throwing.
  if (Which == "best") {
    const std::filesystem::path best = folder / eng::best_replay_name;
    return std::filesystem::is_regular_file(best, ec) ? best : std::filesystem::path();
  }
  const auto runs = eng::run_replays(folder);
  return runs.empty() ? std::filesystem::path() : runs.back().second;
}

namespace {
// How often a greyed button looks for its run again (the run's replay is written at its game over,
// just after the panel shows).
constexpr float look_again_seconds = 0.25f;
}  // namespace

// The look happens at once, and the zeroed timer then gives a full wait before the next.
void WatchRun::on_enable() {
  since_ = 0;
  refresh();
}

void WatchRun::update() {
  const eng::Button* b = object().get_component<eng::Button>();
  if (!b || b->interactable()) return;
  // Unscaled time, so the wait still passes while the time scale is 0. At 60 frames per second a
  // look comes about every 15 frames, not every frame.
  since_ += time().unscaled_delta;
  if (since_ < look_again_seconds) return;
  since_ = 0;
  refresh();
}

void WatchRun::refresh() {
  eng::Button* b = object().get_component<eng::Button>();
  if (!b) return;
  // A button bound to both operations is greyed if Watch is impossible, even when Share alone
  // would work.
  bool can = !replay().empty();
  // Each of its bound operations must be possible: Watch needs a program that can show a replay.
  for (const auto& binding : b->on_click)
    if (binding.operation == "Watch" && !engine().play_replay) can = false;
  b->set_interactable(can);
}

void WatchRun::Watch() {
  const std::filesystem::path file = replay();
  if (file.empty() || !engine().play_replay) return;
  engine().play_replay(file);
}

void WatchRun::Share() {
  const std::filesystem::path file = replay();
  if (file.empty()) return;
  const std::filesystem::path folder = eng::cache_folder();
  if (folder.empty()) {
    std::cerr << "voskari: cannot share the run: no cache folder (neither XDG_CACHE_HOME nor HOME is set)\n";
    return;
  }
  const std::filesystem::path shared = folder / SharedRun;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The copy is tried only if the folder could be made or already exists. Overwriting lets a
  // second share replace the file left by the first.
  if (!ec) std::filesystem::copy_file(file, shared, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    std::cerr << "voskari: cannot share the run: cannot copy it to " << shared << ": " << ec.message() << "\n";
    return;
  }
  eng::share_sheet(engine()).share({shared, Subject, "my run; watch it with voskari --replay"});
}

}  // namespace game
