// The web page's drawing resolution against simulated browsers: frames that come late lower it,
// frames in time raise it again, and a step that failed is retried ever more rarely.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/web/draw_scale.hpp"

using voskari::DrawScale;

namespace {

struct Change {
  double at_ms, ratio;
};

// Plays `seconds` of animation frames, each as long as `interval(ratio)` says at the ratio drawn
// then; returns the changes.
std::vector<Change> play(DrawScale& d, double seconds, const std::function<double(double)>& interval, double& now) {
  std::vector<Change> changes;
  const double end = now + seconds * 1000;
  while (now < end) {
    const double ms = interval(d.ratio());
    now += ms;
    if (d.frame(ms, now)) changes.push_back({now, d.ratio()});
  }
  return changes;
}

// A browser that fills pixels slowly: in time at `fits` pixels per CSS pixel or fewer, and
// late in proportion to the pixels above that.
std::function<double(double)> fill_bound(double fits) {
  return [fits](double ratio) {
    const double ms = 16.6 * (ratio * ratio) / (fits * fits);
    return ms < 16.7 ? 16.7 : ms;
  };
}

}  // namespace

TEST(DrawScale, StepsGoFromTheDeviceRatioDownToTheFloor) {
  const DrawScale phone(2.625);
  ASSERT_GE(phone.levels().size(), 3u);
  EXPECT_DOUBLE_EQ(phone.levels().front(), 2.625);
  EXPECT_DOUBLE_EQ(phone.floor_ratio(), DrawScale::floor);
  for (size_t i = 1; i < phone.levels().size(); ++i) EXPECT_LT(phone.levels()[i], phone.levels()[i - 1]);
  EXPECT_DOUBLE_EQ(phone.ratio(), 2.625) << "starts at the device's own";
  for (double device : {0.75, 0.5}) {
    const DrawScale plain(device);
    EXPECT_EQ(plain.levels().size(), 1u) << device;
    EXPECT_DOUBLE_EQ(plain.ratio(), device);
  }
}

TEST(DrawScale, FramesInTimeOrLoneStallsKeepTheRatio) {
  DrawScale d(2.625);
  double now = 0;
  EXPECT_TRUE(play(d, 30, [](double) { return 16.7; }, now).empty());
  // A stall now and then (a garbage collection, a save written) and a hidden tab's long pause.
  int n = 0;
  EXPECT_TRUE(play(d, 30, [&n](double) { return ++n % 40 == 0 ? 120.0 : n % 500 == 0 ? 5000.0 : 16.7; }, now).empty());
  EXPECT_DOUBLE_EQ(d.ratio(), 2.625);
}

TEST(DrawScale, LateFramesLowerTheRatioAsFarAsTheFillTimeSuggests) {
  DrawScale d(2.625);
  double now = 0;
  // 45 ms a frame at the device's ratio: in time at about 60 % of the ratio.
  const auto changes = play(d, 1.5, fill_bound(2.625 * 0.6), now);
  ASSERT_FALSE(changes.empty());
  EXPECT_LT(changes.front().at_ms, 800) << "within a dozen frames";
  EXPECT_LE(changes.front().ratio, 2.625 * 0.6) << "several steps at once";
  EXPECT_GT(changes.front().ratio, DrawScale::floor);
}

TEST(DrawScale, NeverBelowTheFloorHoweverLateTheFrames) {
  DrawScale d(2);
  double now = 0;
  play(d, 60, fill_bound(0.6), now);  // late even at the floor
  EXPECT_DOUBLE_EQ(d.ratio(), DrawScale::floor);
}

// Frames as late at every ratio (a display or a power saving mode at 30 frames a second): the
// canvas keeps the device's pixels, with a rare try of fewer.
TEST(DrawScale, FramesLateWhateverThePixelsKeepTheRatio) {
  DrawScale d(2.625);
  double now = 0;
  const auto changes = play(d, 300, [](double) { return 33.3; }, now);
  EXPECT_DOUBLE_EQ(d.ratio(), 2.625);
  int lowered = 0;
  for (size_t i = 0; i < changes.size(); ++i) lowered += changes[i].ratio < (i ? changes[i - 1].ratio : 2.625);
  EXPECT_GE(lowered, 1);
  EXPECT_LE(lowered, 5) << "tried again after 30, 60, 120 s...";
}

TEST(DrawScale, HeadroomRaisesItAgainAndAFailedStepIsRetriedEverMoreRarely) {
  DrawScale d(2.625);
  double now = 0;
  // The machine gets busy for a while, then quiet: the ratio comes back to the device's.
  play(d, 10, fill_bound(0.7), now);
  EXPECT_DOUBLE_EQ(d.ratio(), DrawScale::floor);
  play(d, 120, [](double) { return 16.7; }, now);
  EXPECT_DOUBLE_EQ(d.ratio(), 2.625);

  // A browser in time at 1.5 or fewer pixels per CSS pixel: the ratio settles on the step below
  // (1.344) and tries the one above (1.68) after 8, 16, 32 s... of frames in time.
  DrawScale m(2.625);
  now = 0;
  const auto changes = play(m, 120, fill_bound(1.5), now);
  std::vector<double> raised_at;
  for (size_t i = 1; i < changes.size(); ++i)
    if (changes[i].ratio > changes[i - 1].ratio) raised_at.push_back(changes[i].at_ms);
  ASSERT_GE(raised_at.size(), 3u);
  EXPECT_LE(raised_at.size(), 6u) << "no swinging between the two steps";
  for (size_t i = 2; i < raised_at.size(); ++i)
    EXPECT_GT(raised_at[i] - raised_at[i - 1], 1.8 * (raised_at[i - 1] - raised_at[i - 2])) << "the waits double";
  EXPECT_GT(m.ratio(), 1.3);
  EXPECT_LT(m.ratio(), 1.5);
}
