#pragma once
// Where a run's time goes, for `--profile` and the benchmarks: every moment is charged to one
// section, the innermost one open (a spawn inside a behaviour's update is the spawn's, not the
// behaviour's), so the sections add up to the wall time. Behaviours' update and fixed_update are
// charged by class. Off (a null Profile*), the engine pays one test of a pointer per stage.
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace eng {

struct ClassInfo;

class Profile {
 public:
  enum Section : int {
    other,       // outside the engine's frame: the program's loop, scripts, input events
    starting,    // building the engine and the first scene, checking the content
    engine,      // the frame's own steps (the clock, the accumulator, input's end of frame)
    scene,       // the scene's bookkeeping: finding what to update, starts, removals, contacts
    box2d,       // b2World::Step
    contacts,    // contact callbacks into behaviours
    calls,       // delayed calls and routines
    spawning,    // copying templates into the scene (their awake and on_enable included)
    save,        // the save store's flushes
    render,      // drawing (the window)
    audio,       // the sound mixer
    first_class  // then one section per behaviour class
  };

  // by_class: also charge each behaviour's update and fixed_update to its class (two clock reads
  // a call, which the figures then include); without it only the engine's stages are timed.
  explicit Profile(bool by_class = true);
  bool by_class() const { return by_class_; }
  int class_section(const ClassInfo& c);
  void enter(int section) {
    charge();
    stack_.push_back(section);
  }
  void leave() {
    charge();
    stack_.pop_back();
  }
  void count_frame() { ++frames_; }
  void count_physics_step() { ++physics_steps_; }

  double seconds(int section) const;
  double wall_seconds() const;
  // {"wall_s", "frames", "physics_steps", "box2d_step_s", "components_s", "components": {CLASS:
  // s, ...the top `top`}, "scene_s", ... every section in seconds, "whole_over_box2d"}.
  nlohmann::ordered_json report(size_t top = 10) const;

 private:
  using clock = std::chrono::steady_clock;
  // The processor's time-stamp counter where there is one (a few nanoseconds a read, against some
  // twenty for the system clock), turned into seconds against the system clock at the report.
  static uint64_t ticks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(clock::now().time_since_epoch().count());
#endif
  }
  void charge() {
    const uint64_t now = ticks();
    totals_[static_cast<size_t>(stack_.back())] += now - last_;
    last_ = now;
  }
  double seconds_per_tick() const;
  bool by_class_;
  clock::time_point begun_;
  uint64_t begun_ticks_, last_;
  std::vector<int> stack_{other};
  std::vector<uint64_t> totals_;
  std::vector<std::string> names_;
  std::unordered_map<const ClassInfo*, int> classes_;
  int64_t frames_ = 0, physics_steps_ = 0;
};

// Charges its lifetime to `section` (nothing when the profile is off).
class ProfileScope {
 public:
  ProfileScope(Profile* p, int section) : p_(p) {
    if (p_) p_->enter(section);
  }
  ~ProfileScope() {
    if (p_) p_->leave();
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  Profile* p_;
};

}  // namespace eng
