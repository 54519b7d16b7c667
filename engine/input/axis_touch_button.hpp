#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {

// An on-screen button that drives a named virtual axis (engine.virtual_input()): while held it
// moves the axis toward `axisValue` at `responseSpeed` units per second; once released it lets
// the axis return to 0 at `returnToCentreSpeed`, unless its paired opposite button is held then.
// The pair is the first other active AxisTouchButton on the same axis, found on first use.
class AxisTouchButton : public Component {
  ENG_COMPONENT(AxisTouchButton)
 public:
  std::string axisName = "Horizontal";
  float axisValue = 1;
  float responseSpeed = 3;
  float returnToCentreSpeed = 3;

  // The step of a pointer press without a pointer: pair up if not yet done, then move the axis
  // toward axisValue by at most responseSpeed × the current step's time, never past it.
  // The runner calls it every physics step to keep the hero running.
  void OnPointerDownForRunner();

  Ref<AxisTouchButton> paired_with() const { return paired_; }
  bool held() const { return held_; }
  float axis() const;  // the driven axis's value now

  void on_pointer_down() override;
  void on_pointer_up() override;
  void update() override;
  void on_disable() override;

 private:
  void find_pair();
  void step_towards(float target, float speed);
  Ref<AxisTouchButton> paired_;
  bool pair_searched_ = false;
  bool held_ = false;
  bool returning_ = false;
  int64_t stepped_frame_ = -1;  // frame of the press step, so update does not step twice
};

}  // namespace eng
