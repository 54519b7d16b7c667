/*
 * Builds a Session without a sound device and steps its engine by a constant frame time, with the
 * session's hooks around each frame, until the frame count is reached or the engine asks to quit.
 * Either way the session is then finished.
 */
#include "app/headless.hpp"

#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/session.hpp"
#include "engine/core/profile.hpp"

namespace voskari {

int run_headless(const Options& options) {
  // Made first and kept to the end, so the start and the exit are in it too.
  const std::unique_ptr<eng::Profile> profile = options.profile ? std::make_unique<eng::Profile>() : nullptr;
  // Held in an optional so that reset() can end the timing while the session lives on.
  std::optional<eng::ProfileScope> starting(std::in_place, profile.get(), eng::Profile::starting);
  Session session(options, /*audio_device=*/false, profile.get());
  starting.reset();
  eng::Engine& engine = session.engine();
  const int64_t frames = options.frames || options.seconds || !session.replay_frames()
                             ? headless_frame_count(options)
                             : *session.replay_frames();
  const double frame_seconds = session.frame_seconds();
  using clock = std::chrono::steady_clock;
  const clock::time_point start = clock::now();
  for (int64_t i = 0; i < frames; ++i) {
    session.before_frame();
    engine.frame(frame_seconds);
    session.after_frame();
    if (engine.quit_requested()) break;
    // Each wake-up time is counted from start, so a late frame does not delay all later ones.
    if (options.realtime)
      std::this_thread::sleep_until(start + std::chrono::duration_cast<clock::duration>(
                                                std::chrono::duration<double>(frame_seconds * static_cast<double>(i + 1))));
  }
  session.finish();
  if (profile) std::cerr << profile->report().dump() << "\n";
  return 0;
}

}  // namespace voskari
