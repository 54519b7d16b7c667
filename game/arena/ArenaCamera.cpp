/*
 * Works out where the view's centre may go and moves the object's x there, leaving y alone: at
 * once in start(), so the scene does not open with a slide, then by easing in update().
 */
#include "game/arena/ArenaCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"

namespace game {

ENG_DESCRIBE(ArenaCamera) {
  c.field("target", &ArenaCamera::target)
      .field("left", &ArenaCamera::left)
      .field("right", &ArenaCamera::right)
      .field("smoothing", &ArenaCamera::smoothing, eng::Range{0, 1000})
      .readonly("goalX", &ArenaCamera::goal_x);
}

float ArenaCamera::goal_x() const {
  const float mid = (left + right) / 2;
  const eng::GameObject* t = target.get();
  const eng::Camera* cam = object().get_component<eng::Camera>();
  if (!cam) cam = eng::Camera::main(scene());
  const eng::Ui& ui = engine().ui();
  if (!t || !cam || ui.screen_height() <= 0) return mid;
  const float half_width = cam->half_extents(ui.screen_width(), ui.screen_height()).x;
  // With walls at -320 and 320, a half width of 200 allows centres from -120 to 120; one of 400
  // gives lo 80 and hi -80, which std::clamp must not be given.
  const float lo = left + half_width, hi = right - half_width;
  if (lo >= hi) return mid;  // the view is wider than the arena: show it all
  return std::clamp(t->position().x, lo, hi);
}

void ArenaCamera::start() {
  const eng::Vec2 p = object().position();
  object().set_position({goal_x(), p.y});
}

void ArenaCamera::update() {
  const eng::Vec2 p = object().position();
  // Exponential easing on unscaled time, so slowed game time does not slow the view. At 6 per
  // second a 1/60 s frame closes about 9.5% of the gap; zero or less jumps.
  const float k = smoothing > 0 ? 1 - std::exp(-smoothing * time().unscaled_delta) : 1;
  object().set_position({p.x + (goal_x() - p.x) * k, p.y});
}

}  // namespace game
