/*
 * Eases the virtual horizontal axis towards -1 or 1 while one direction is held, then back to 0.
 * The driving_ flag records that the keys moved the axis, so the return to 0 leaves other input
 * alone.
 */
#include "game/arena/ArenaWalk.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(ArenaWalk) {
  c.field("responseSpeed", &ArenaWalk::responseSpeed, eng::Range{0, 1000})
      .field("returnToCentreSpeed", &ArenaWalk::returnToCentreSpeed, eng::Range{0, 1000});
}

void ArenaWalk::update() {
  const eng::Input& in = engine().input();
  const bool left = in.key(eng::Key::left) || in.key(eng::Key::a);
  const bool right = in.key(eng::Key::right);
  eng::VirtualInput& vi = engine().virtual_input();
  const float now = vi.axis(input::Horizontal);
  const float dt = time().frame_delta;  // a paused arena stands still
  // Both directions held count as none. At speed 6 and a frame of 0.02 s the axis moves 0.12 a
  // frame.
  if (left != right) {
    driving_ = true;
    vi.set_axis(input::Horizontal, eng::move_towards(now, right ? 1.f : -1.f, responseSpeed * dt));
  } else if (driving_) {
    const float back = eng::move_towards(now, 0.f, returnToCentreSpeed * dt);
    vi.set_axis(input::Horizontal, back);
    if (back == 0) driving_ = false;
  }
}

// No update follows to ease the axis back, so it is zeroed at once.
void ArenaWalk::on_disable() {
  if (driving_) engine().virtual_input().set_axis(input::Horizontal, 0);
  driving_ = false;
}

}  // namespace game
