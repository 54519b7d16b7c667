#pragma once
// The arena's view: it follows the hero sideways but never past the arena's walls, so a wide
// window shows the whole floor at rest and an upright one slides along it. Its height stays put.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class ArenaCamera : public eng::Component {
  ENG_COMPONENT(ArenaCamera)
 public:
  eng::Ref<eng::GameObject> target;
  float left = -320;  // the arena's inner edges, world units
  float right = 320;
  float smoothing = 6;  // how fast the gap closes, per second

  float goal_x() const;  // where the view's centre heads now

  void start() override;
  void update() override;
};

}  // namespace game
