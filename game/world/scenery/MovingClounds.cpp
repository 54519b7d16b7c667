/*
 * Places the object at the camera's position plus a sideways offset, worked out afresh from the
 * total elapsed time so that no rounding error adds up over frames.
 */
#include "game/world/scenery/MovingClounds.hpp"

#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/time.hpp"

namespace game {

ENG_DESCRIBE(MovingClounds) {
  c.field("scrollSpeed", &MovingClounds::scrollSpeed)
      .field("StartPos", &MovingClounds::StartPos)
      .field("Camera", &MovingClounds::Camera);
}

float MovingClounds::drift(double elapsed, float scroll_speed) {
  double d = std::fmod(elapsed * scroll_speed, double(span));
  // fmod keeps the sign of its first argument: at -5 units/s, 10 s gives -50, which becomes 362.
  if (d < 0) d += span;
  if (d >= span) d = 0;  // a tiny negative remainder rounds up to the span itself
  return static_cast<float>(d);
}

void MovingClounds::update() {
  const eng::GameObject* cam = Camera.get();
  if (!cam) return;
  StartPos = cam->position();
  object().set_position({StartPos.x + drift(time().time, scrollSpeed), StartPos.y});
}

}  // namespace game
