#pragma once
// Clouds that ride with the camera and drift slowly across a 412-unit span of it, jumping back
// to the start of the span when it is used up.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
}

namespace game {

class MovingClounds : public eng::Component {
  ENG_COMPONENT(MovingClounds)
 public:
  static constexpr float span = 412;

  float scrollSpeed = -5;  // units/s; negative drifts left
  eng::Vec2 StartPos;      // the camera's position, taken every frame
  eng::Ref<eng::GameObject> Camera;

  void update() override;
  // The drift after `elapsed` seconds, wrapped into [0, span).
  static float drift(double elapsed, float scroll_speed);
};

}  // namespace game
