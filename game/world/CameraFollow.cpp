#include "game/world/CameraFollow.hpp"

#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

ENG_DESCRIBE(CameraFollow) {
  c.field("target", &CameraFollow::target)
      .field("offset", &CameraFollow::offset)
      .field("smoothing", &CameraFollow::smoothing);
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
  if (smoothing <= 0) {
    object().set_position(to);
    return;
  }
  // Exponential easing: frame-rate independent, never overshoots, holds still while paused.
  const float k = 1 - std::exp(-smoothing * time().delta());
  const eng::Vec2 from = object().position();
  object().set_position(from + (to - from) * k);
}

}  // namespace game
