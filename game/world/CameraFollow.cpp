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
      .field("vertical_smoothing", &CameraFollow::vertical_smoothing)
      .field("room_below", &CameraFollow::room_below, eng::Range{0, 10000})
      .field("rise_slack", &CameraFollow::rise_slack, eng::Range{0, 10000})
      .field("sink_limit", &CameraFollow::sink_limit)
      .field("floor", &CameraFollow::floor);
}

eng::Vec2 CameraFollow::goal() const {
  const eng::GameObject* t = target.get();
  if (!t) return object().position();
  // On a narrow window the lead ahead shrinks (to at most 40 % of the half width) so the target
  // stays well inside the left edge. A camera that keeps a least width shows more height on an
  // upright window: the extra height goes above, but for up to room_below under the target, so the
  // ground stays in the lower part of the view with a deeper strip of earth under it.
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
      if (cam->half_height > 0 && half.y > cam->half_height) {
        const float extra = half.y - cam->half_height;
        lead.y += extra - std::min(extra, std::max(room_below, 0.f));
      }
    }
  }
  eng::Vec2 at = t->position();
  at.y = std::max(at.y, floor);
  return at + lead;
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
  // Height: the camera holds still while the target is at most rise_slack above its usual place
  // (and at most sink_limit below it), eases back into that range beyond it, and never lets the
  // target sink more than sink_limit below.
  const float low = to.y - std::max(rise_slack, 0.f);
  const float high = to.y + std::max(sink_limit, 0.f);
  const float goal_y = std::clamp(from.y, low, high);
  float y = from.y + (goal_y - from.y) * ease(vertical_smoothing);
  if (sink_limit >= 0) y = std::min(y, to.y + sink_limit);
  object().set_position({from.x + (to.x - from.x) * ease(smoothing), y});
}

}  // namespace game
