/*
 * Each frame the animator's state name, the time spent in it and the state's length go through
 * scale_for(), and the result becomes the object's x and y scale alike. start() looks up an
 * animator if none was set, then runs update() once so the element has the right scale at once.
 */
#include "game/shops/navigation/AnimatorScale.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"

namespace game {

ENG_DESCRIBE(AnimatorScale) {
  c.field("anim", &AnimatorScale::anim)
      .field("closed_scale", &AnimatorScale::closed_scale, {0, 1})
      .field("pulse_amount", &AnimatorScale::pulse_amount, {0, 1})
      .field("pulse_seconds", &AnimatorScale::pulse_seconds, {0.05, 60});
}

namespace {
// Ease out with a small overshoot: 0 → 1, passing about 1.1 near the end.
float ease_out_back(float x) {
  // At x = 0, u is -1 and the sum is 1 - c3 + c1 = 0; at x = 1, u is 0 and the sum is 1.
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  const float u = x - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}
}  // namespace

void AnimatorScale::start() {
  if (!anim) anim = object().get_component<eng::Animator>();
  update();
}

float AnimatorScale::scale_for(const std::string& state, float t, float length) const {
  // A length of zero or less counts as finished, which also keeps the division away from zero.
  const float x = length > 0 ? std::clamp(t / length, 0.f, 1.f) : 1.f;
  if (state == "opening") return closed_scale + (1 - closed_scale) * ease_out_back(x);
  // With closed_scale 0.6, halfway through gives 1 - 0.4 * 0.25 = 0.9: slow at first, then faster.
  if (state == "closing") return 1 - (1 - closed_scale) * x * x;
  if (state == "closed") return closed_scale;
  // Uses t and not x, so it repeats for as long as the state lasts: with the defaults, 1.08 at 0.4
  // s and 1 again at 0.8 s.
  if (state == "pulse")
    return 1 + pulse_amount * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * t / pulse_seconds));
  return 1;
}

void AnimatorScale::update() {
  const eng::Animator* a = anim.get();
  float s = 1;
  if (a && a->enabled() && a->controller.data) {
    const std::string& state = a->current_state();
    const int i = a->controller.data->state_index(state);
    const float length = i >= 0 ? a->controller.data->states[i].length : 0;
    s = scale_for(state, a->state_time(), length);
  }
  if (object().local_scale().x != s || object().local_scale().y != s) object().set_local_scale({s, s});
}

}  // namespace game
