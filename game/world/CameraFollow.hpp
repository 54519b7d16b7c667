#pragma once
// Keeps the camera on the hero: eases toward the target's position plus an offset. With the
// offset's x at about a sixth of the view's width the hero runs a third of the way in from the
// left edge, with most of the view ahead of it.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Camera;
class GameObject;
}

namespace game {

class CameraFollow : public eng::Component {
  ENG_COMPONENT(CameraFollow)
 public:
  eng::Ref<eng::GameObject> target;
  eng::Vec2 offset{110, 80};  // camera centre relative to the target, units
  float smoothing = 8;        // how fast the gap closes, per second; 0 or less: no easing
  // The same for height; lower keeps the ground in view through a jump instead of chasing it.
  float vertical_smoothing = 8;
  // Of the extra height that a view taller than its usual one shows, up to this much goes below the
  // target (a deeper strip of earth under the run, which holds the controls); the rest goes above.
  float room_below = 0;
  // How far above its usual place on screen the target may go before the camera eases up after it
  // (so that a jump leaves the view, and the ground under the controls, where they are).
  float rise_slack = 0;
  // How far under its usual place on screen the target may show while the camera eases after it
  // (a step down, a landing); below that the camera keeps up at once. Negative: no limit.
  float sink_limit = -1;
  // The lowest height of the target that the camera follows: a target that falls below it (into a
  // pit) drops out of the view instead of dragging the camera down after it. The default: no floor.
  float floor = -1e9f;

  void start() override;  // starts on the target, not gliding in from where the scene put it
  void update() override;

  eng::Vec2 goal() const;  // where the camera heads now

 private:
  // The camera of this object or a child (the run's rig has one; a follower such as the run
  // counter none): looked for once. It goes only with its object, and so with this one.
  mutable eng::Ref<eng::Camera> camera_;
  mutable bool camera_looked_for_ = false;
};

}  // namespace game
