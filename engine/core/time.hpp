#pragma once
#include <cstdint>

namespace eng {

// The engine's clock. Scaled time freezes while time_scale is 0 (pause).
struct Time {
  static constexpr float fixed_delta = 0.02f;  // physics step, seconds of scaled time
  static constexpr float max_frame = 1.f / 3.f;

  float time_scale = 1;
  float frame_delta = 0;     // scaled frame time
  float unscaled_delta = 0;  // real frame time, capped
  double time = 0;           // scaled seconds since the engine started
  double unscaled_time = 0;
  int64_t frame = 0;
  bool in_physics_step = false;
  bool in_frame = false;  // inside Engine::frame: input arriving now comes from the game itself

  // The current step's time: the physics step inside fixed_update, else the frame time.
  float delta() const { return in_physics_step ? fixed_delta : frame_delta; }
};

}  // namespace eng
