#pragma once
// Multi-frame routines as C++20 coroutines:
//   Routine fade() { while (t < 1) { ...; co_await next_frame(); } }
// A routine runs at once up to its first wait. It is resumed by its scene after the frame's updates
// (next frame, scaled or real seconds) or at the end of the frame. It stops when its object is
// deactivated or removed.
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind { none, next_frame, end_of_frame, scaled_seconds, real_seconds };

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds { float seconds; };
struct WaitRealSeconds { float seconds; };
inline NextFrame next_frame() { return {}; }
inline EndOfFrame end_of_frame() { return {}; }
inline WaitSeconds wait_seconds(float s) { return {s}; }
inline WaitRealSeconds wait_real_seconds(float s) { return {s}; }

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::none;
    float seconds = 0;  // requested wait; the scheduler turns it into a due time
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(NextFrame) { wait = WaitKind::next_frame; return {}; }
    std::suspend_always await_transform(EndOfFrame) { wait = WaitKind::end_of_frame; return {}; }
    std::suspend_always await_transform(WaitSeconds w) { wait = WaitKind::scaled_seconds; seconds = w.seconds; return {}; }
    std::suspend_always await_transform(WaitRealSeconds w) { wait = WaitKind::real_seconds; seconds = w.seconds; return {}; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { destroy(); }
  Handle release() { return std::exchange(h_, {}); }

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

}  // namespace eng
