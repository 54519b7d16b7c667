/*
 * Checks delayed calls, fixed physics steps and routines against time that the tests advance
 * themselves. SetUp makes an engine and one object with a Recorder, whose counters show what ran;
 * run turns seconds into frames of 1/50 s. Delayed calls and physics follow scaled time, while
 * frame updates go on even at a scale of 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/core_test_classes.hpp"

using namespace coretest;

namespace {
const double frame = 1.0 / 50;  // one physics step per frame

class Timing : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    e = make_engine();
    obj = &e->scene()->create_object("A");
    r = &obj->add_component<Recorder>();
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.48 s gives 24 frames even if the division falls
    // just below 24.
    for (int i = 0, n = static_cast<int>(seconds / frame + 0.5); i < n; ++i) e->frame(frame);
  }
  std::unique_ptr<eng::Engine> e;
  eng::GameObject* obj = nullptr;
  Recorder* r = nullptr;
};

// Holds references to the caller's counters, so they must live as long as it can be resumed. It
// counts before it waits, so the count is 1 as soon as it starts.
eng::Routine count_frames(int& n, float& elapsed, const eng::Time& t) {
  for (;;) {
    ++n;
    elapsed += t.frame_delta;
    co_await eng::next_frame();
  }
}

eng::Routine wait_then(int& flag, float seconds) {
  co_await eng::wait_seconds(seconds);
  flag = 1;
}
}  // namespace

TEST_F(Timing, DelayedCallRunsInScaledTime) {
  r->invoke("Ping", 0.5f);
  run(0.48);
  EXPECT_EQ(r->calls, 0);
  // Two more frames bring the time from 0.48 to 0.52 s, past the 0.5 s delay.
  run(0.04);
  EXPECT_EQ(r->calls, 1);
  run(1);
  EXPECT_EQ(r->calls, 1) << "runs once";
}

TEST_F(Timing, TimeScaleZeroFreezesCallsAndPhysicsButNotUpdates) {
  r->invoke("Ping", 0.1f);
  e->frame(frame);
  const int fixed_before = r->fixed_updates;
  e->time().time_scale = 0;
  run(2);
  EXPECT_EQ(r->calls, 0);
  EXPECT_EQ(r->fixed_updates, fixed_before);
  EXPECT_GT(r->updates, 50) << "frame updates go on with a frame time of 0";
  EXPECT_EQ(e->time().frame_delta, 0.f);
  e->time().time_scale = 1;
  run(0.2);
  EXPECT_EQ(r->calls, 1);
  EXPECT_GT(r->fixed_updates, fixed_before);
}

TEST_F(Timing, DelayedCallRunsWhileDisabledAndDropsWithObject) {
  r->invoke("Ping", 0.1f);
  r->set_enabled(false);
  run(0.2);
  EXPECT_EQ(r->calls, 1);
  eng::Ref<Recorder> ref(r);
  r->invoke("Ping", 0.1f);
  e->scene()->destroy(*obj);
  run(0.3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(e->scene()->pending_calls(), 0u);
}

TEST_F(Timing, UnknownOperationNameIsAProgrammingError) {
  EXPECT_THROW(r->invoke("NoSuchOperation", 1), std::logic_error);
}

TEST_F(Timing, CallsRunInDueOrderThenSchedulingOrder) {
  auto& other = e->scene()->create_object("B").add_component<Recorder>();
  other.label = "b";
  r->label = "a";
  // This frame gets the start hooks over with, so the cleared journal will hold only the calls.
  e->frame(frame);
  journal.clear();
  // Scheduled first but due last. The two calls due at 0.1 s run in the order they were made, a
  // before b.
  other.invoke("Ping", 0.2f);
  r->invoke("Ping", 0.1f);
  other.invoke("Ping", 0.1f);
  run(0.3);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Ping", "b:Ping", "b:Ping"}));
}

TEST_F(Timing, PhysicsStepsFollowTheFixedStep) {
  // 1/60 s frames: 0.02 s steps, 50 per second of scaled time.
  for (int i = 0; i < 60; ++i) e->frame(1.0 / 60);
  // 60 frames make 1 s, and 1 / 0.02 = 50 steps.
  EXPECT_EQ(r->fixed_updates, 50);
  // Frame time is capped at 1/3 s.
  e->frame(5.0);
  EXPECT_FLOAT_EQ(e->time().frame_delta, 1.f / 3.f);
}

TEST_F(Timing, RoutinesWaitFramesAndSecondsAndStopWithTheirObject) {
  int frames = 0, waited = 0;
  float elapsed = 0;
  r->start_routine(count_frames(frames, elapsed, e->time()));
  EXPECT_EQ(frames, 1) << "a routine runs at once up to its first wait";
  r->start_routine(wait_then(waited, 0.5f));
  run(0.4);
  // One count at the start and one for each of the 20 frames in 0.4 s.
  EXPECT_EQ(frames, 21);
  EXPECT_EQ(waited, 0);
  run(0.12);
  EXPECT_EQ(waited, 1);
  obj->set_active(false);
  const int at_stop = frames;
  run(0.1);
  obj->set_active(true);
  run(0.1);
  EXPECT_EQ(frames, at_stop) << "deactivation stops routines for good";
  EXPECT_EQ(e->scene()->running_routines(), 0u);
}

TEST_F(Timing, RoutinesSurviveDisablingTheirComponent) {
  int frames = 0;
  float elapsed = 0;
  r->start_routine(count_frames(frames, elapsed, e->time()));
  r->set_enabled(false);
  run(0.1);
  // One count at the start plus 5 frames.
  EXPECT_EQ(frames, 6);
}
