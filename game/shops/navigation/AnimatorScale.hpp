#pragma once
// Gives a UI element the motion of its animator's current state: the pop-up windows grow in and
// shrink out, the stats-shop hint pulses. The animator decides the state and its timing (from the
// triggers and the state lengths of its animation file); this turns the state and the time spent
// in it into the element's scale, which the UI applies about the element's pivot.
//
// States it knows: "opening" (grows from `closed_scale` to full size with a small overshoot),
// "open" (full size), "closing" (shrinks back), "closed" (`closed_scale`), "pulse" (breathes
// around full size, once per `pulse_seconds`). Any other state, or a disabled animator, leaves
// the element at full size.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
}

namespace game {

class AnimatorScale : public eng::Component {
  ENG_COMPONENT(AnimatorScale)
 public:
  eng::Ref<eng::Animator> anim;  // the animator on the same object when not set
  float closed_scale = 0.6f;
  float pulse_amount = 0.08f;
  float pulse_seconds = 0.8f;

  void start() override;
  void update() override;

  // The scale for a state after `t` seconds in it, of a state `length` seconds long.
  float scale_for(const std::string& state, float t, float length) const;
};

}  // namespace game
