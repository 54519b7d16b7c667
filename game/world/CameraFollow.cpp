#include "game/world/CameraFollow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"

namespace game {

ENG_DESCRIBE(CameraFollow) {
  c.field("target", &CameraFollow::target)
      .field("offset", &CameraFollow::offset)
      .field("smoothing", &CameraFollow::smoothing)
      .field("vertical_smoothing", &CameraFollow::vertical_smoothing);
}

eng::Vec2 CameraFollow::goal() const {
  const eng::GameObject* t = target.get();
  if (!t) return object().position();
  // On a narrow window the lead ahead shrinks (to at most 40 % of the half width) so the target
  // stays well inside the left edge. A camera that keeps a least width shows more height on an
  // upright window: the extra height goes above, so the ground keeps its place near the bottom.
  eng::Vec2 lead = offset;
  if (!camera_looked_for_) {
    camera_looked_for_ = true;
    camera_ = object().get_component_in_children<eng::Camera>();
  }
  const eng::Camera* cam = camera_.get();
  if (cam) {
    const eng::Ui& ui = engine().ui();
    if (ui.screen_height() > 0) {
      const eng::Vec2 half = cam->half_extents(ui.screen_width(), ui.screen_height());
      lead.x = std::min(lead.x, half.x * 0.4f);
      if (cam->half_height > 0 && half.y > cam->half_height) lead.y += half.y - cam->half_height;
    }
  }
  return t->position() + lead;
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
  object().set_position(
      {from.x + (to.x - from.x) * ease(smoothing), from.y + (to.y - from.y) * ease(vertical_smoothing)});
}

}  // namespace game
