#include "game/world/CameraFollow.hpp"

#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

ENG_DESCRIBE(CameraFollow) {
  c.field("target", &CameraFollow::target)
      .field("offset", &CameraFollow::offset)
      .field("smoothing", &CameraFollow::smoothing)
      .field("vertical_smoothing", &CameraFollow::vertical_smoothing);
}

eng::Vec2 CameraFollow::goal() const {
  const eng::GameObject* t = target.get();
  return t ? t->position() + offset : object().position();
}

void CameraFollow::start() {
  if (target) object().set_position(goal());
}

void CameraFollow::update() {
  if (!target) return;  // the hero is gone: the camera stays where it is
  const eng::Vec2 to = goal();
  // Exponential easing: frame-rate independent, never overshoots, holds still while paused.
  auto ease = [&](float rate) { return rate <= 0 ? 1.f : 1 - std::exp(-rate * time().delta()); };
  const eng::Vec2 from = object().position();
  object().set_position({from.x + (to.x - from.x) * ease(smoothing), from.y + (to.y - from.y) * ease(vertical_smoothing)});
}

}  // namespace game
