#pragma once
// How many fixed game frames a drawn frame runs: real time is owed to the game and paid in whole
// frames, so the game steps the same way at every display rate.
#include <algorithm>

namespace voskari {

// The window's game frame: the same as a headless run's default (60 frames a second), so that a
// window run and a headless one step alike.
constexpr double game_frame_seconds = 1.0 / 60.0;
// A drawn frame runs at most this much game time (the engine's cap on one frame): after a stall
// (a dragged window, a slow disk) the game slows down instead of racing to catch up.
constexpr double max_owed_seconds = 1.0 / 3.0;
// The window's drawn frames per second by default, and its bounds (--max-fps).
constexpr double default_max_draw_fps = 120;
constexpr double min_draw_fps = 5;
constexpr double max_draw_fps = 1000;

class FramePacer {
 public:
  explicit FramePacer(double frame_seconds) : frame_(frame_seconds) {}

  // Adds the real time since the last call and returns the game frames now due.
  int due(double real_seconds) {
    owed_ = std::min(owed_ + std::max(real_seconds, 0.0), max_owed_seconds + frame_);
    int n = 0;
    while (owed_ + 1e-9 >= frame_) {
      owed_ -= frame_;
      ++n;
    }
    return n;
  }
  // Real time until the next game frame is due.
  double until_next() const { return std::max(frame_ - owed_, 0.0); }

 private:
  double frame_;
  double owed_ = 0;
};

}  // namespace voskari
