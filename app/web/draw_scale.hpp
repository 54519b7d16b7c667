#pragma once
// The page's drawing resolution, adapted to how fast the browser shows its frames.
//
// A phone's browser may fill its 2 to 3 device pixels per CSS pixel slower than the display's
// rate (a software WebGL, a weak GPU, a busy machine). The canvas is then drawn at fewer pixels
// per CSS pixel (the browser scales it up), never fewer than `floor` (3 for 4 CSS pixels: a
// phone's 412 CSS pixels high still has over 300 lines, well above the 180 the UI is laid out
// for, and its smallest texts stay readable). Only the canvas's pixels change: the game lays out,
// aims its camera and maps touches in the device's own pixels at every ratio (app/web/web_loop.cpp).
//
// Fed the time between animation frames. A run of frames that come late lowers the ratio, by as
// many steps as the time suggests when filling pixels is what costs (each step fills about 64 %
// of the pixels of the one before); a few seconds of frames in time raise it one step again. A
// step whose frames came late is tried again only after a wait that doubles each time it fails,
// so that a machine just able to draw a step below does not swing between the two. A step down
// that leaves the frames late and no faster is taken back: their time is not the pixels' (a
// display or a power saving mode at 30 frames a second, a busy main thread), and the ratio is not
// lowered again for a while (a wait that doubles too).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace voskari {

class DrawScale {
 public:
  // A frame later than this after the one before missed the display's refresh (at 60 Hz).
  static constexpr double late_ms = 20;
  // What a frame in time takes at 60 Hz, for the estimate of how many steps to go down.
  static constexpr double refresh_ms = 1000.0 / 60;
  // Each step draws at this share of the ratio of the step above (0.8: about 64 % of the pixels).
  static constexpr double step = 0.8;
  // After a change the next frames are not counted: the canvas is made again at its new size.
  static constexpr int settle_frames = 3;
  // Frames looked at to lower the ratio, and how many of them late lower it.
  static constexpr int judge_frames = 12;
  static constexpr int late_to_lower = 4;
  // Frames in time (at most `late_allowed` of them late) before a step up.
  static constexpr int raise_frames = 120;
  static constexpr int late_allowed = 2;
  // The fewest canvas pixels per CSS pixel.
  static constexpr double floor = 0.75;
  // An interval this long is no drawing cost: the tab was hidden, or the page stopped.
  static constexpr double pause_ms = 250;
  // The first wait before a failed step is tried again, and the longest.
  static constexpr double retry_ms = 8000;
  static constexpr double longest_retry_ms = 160000;
  // A step down gained nothing when its frames are still late and their median is more than
  // this share of the one that lowered it.
  static constexpr double no_gain = 0.8;
  // The first wait before lowering again after a step down that gained nothing, and the longest.
  static constexpr double no_gain_wait_ms = 30000;
  static constexpr double longest_no_gain_wait_ms = 480000;

  // `device_ratio`: the device's pixels per CSS pixel. Starts drawing at it.
  explicit DrawScale(double device_ratio) : device_(device_ratio > 0 ? device_ratio : 1) {
    const double lowest = std::min(device_, floor);
    for (double r = device_; r > lowest * 1.0001; r *= step) levels_.push_back(r);
    levels_.push_back(lowest);
    retry_at_.assign(levels_.size(), 0);
    failures_.assign(levels_.size(), 0);
  }

  // One animation frame, `interval_ms` after the previous one, seen at `now_ms`. True when the
  // ratio to draw at changed.
  bool frame(double interval_ms, double now_ms) {
    if (interval_ms >= pause_ms || interval_ms < 0) {
      recent_.clear();
      return false;
    }
    if (settle_ > 0) {
      --settle_;
      return false;
    }
    recent_.push_back(interval_ms);
    const bool judged = static_cast<int>(recent_.size()) >= judge_frames;
    if (judged && lowered_from_ < levels_.size()) {
      const size_t from = std::exchange(lowered_from_, levels_.size());
      const double median = median_of_last(judge_frames);
      if (median > late_ms && median > no_gain * late_median_) {
        // Fewer pixels, frames as late: back to where it was, and no lowering for a while.
        failures_[from] = std::max(failures_[from] - 1, 0);
        retry_at_[from] = 0;
        lower_after_ = now_ms + no_gain_wait_;
        no_gain_wait_ = std::min(longest_no_gain_wait_ms, no_gain_wait_ * 2);
        change_to(from);
        return true;
      }
    }
    const int late = late_in_last(judge_frames);
    if (judged && late >= late_to_lower && level_ + 1 < levels_.size() && now_ms >= lower_after_) {
      const double median = median_of_last(judge_frames);
      // Filling pixels costs in proportion to their number: the steps that bring the median in time.
      const double pixels_per_step = step * step;
      int steps = static_cast<int>(std::ceil(std::log(median / refresh_ms) / std::log(1 / pixels_per_step)));
      steps = std::clamp(steps, 1, static_cast<int>(levels_.size() - 1 - level_));
      failures_[level_] = std::min(failures_[level_] + 1, 30);
      retry_at_[level_] = now_ms + std::min(longest_retry_ms, retry_ms * std::pow(2.0, failures_[level_] - 1));
      lowered_from_ = level_;
      late_median_ = median;
      change_to(level_ + static_cast<size_t>(steps));
      return true;
    }
    if (level_ > 0 && static_cast<int>(recent_.size()) >= raise_frames && late_in_last(raise_frames) <= late_allowed &&
        now_ms >= retry_at_[level_ - 1]) {
      change_to(level_ - 1);
      return true;
    }
    if (recent_.size() > static_cast<size_t>(raise_frames)) recent_.erase(recent_.begin());
    return false;
  }

  double ratio() const { return levels_[level_]; }
  double device_ratio() const { return device_; }
  double floor_ratio() const { return levels_.back(); }
  const std::vector<double>& levels() const { return levels_; }

 private:
  void change_to(size_t level) {
    level_ = level;
    recent_.clear();
    settle_ = settle_frames;
  }
  int late_in_last(int n) const {
    const size_t from = recent_.size() > static_cast<size_t>(n) ? recent_.size() - static_cast<size_t>(n) : 0;
    return static_cast<int>(std::count_if(recent_.begin() + static_cast<long>(from), recent_.end(),
                                          [](double ms) { return ms > late_ms; }));
  }
  double median_of_last(int n) const {
    std::vector<double> last(recent_.end() - std::min(static_cast<long>(n), static_cast<long>(recent_.size())), recent_.end());
    std::nth_element(last.begin(), last.begin() + static_cast<long>(last.size() / 2), last.end());
    return last[last.size() / 2];
  }

  double device_;
  std::vector<double> levels_;     // from the device's ratio down to the floor
  std::vector<double> retry_at_;   // per level: when it may be tried again after it failed
  std::vector<int> failures_;      // per level: how often its frames came late
  std::vector<double> recent_;     // intervals since the last change (at most raise_frames + 1)
  size_t level_ = 0;
  int settle_ = 0;
  size_t lowered_from_ = static_cast<size_t>(-1);  // the level a step down left, until it is judged
  double late_median_ = 0;                          // the median that made it
  double lower_after_ = 0;                          // no lowering before this time
  double no_gain_wait_ = no_gain_wait_ms;
};

}  // namespace voskari
