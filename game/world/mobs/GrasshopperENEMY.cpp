/*
 * Steers a body from the keyboard in two stages: update turns the axes into a wanted velocity in
 * movement, and fixed_update hands that to the body on the physics step.
 */
#include "game/world/mobs/GrasshopperENEMY.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(GrasshopperENEMY) {
  c.field("speed", &GrasshopperENEMY::speed)
      .field("movement", &GrasshopperENEMY::movement)
      .field("rb", &GrasshopperENEMY::rb);
}

void GrasshopperENEMY::update() {
  const eng::Input& in = engine().input();
  movement = {in.axis(input::Horizontal) * speed.x, in.axis(input::Vertical) * speed.y};
  if (in.key_down(eng::Key::space)) {
    const eng::Vec2 p = object().position();
    // The lift moves the position directly, apart from movement; a 0.02 s frame gives 260 * 0.02 =
    // 5.2 units.
    object().set_position({p.x, p.y + lift * time().frame_delta});
  }
}

void GrasshopperENEMY::fixed_update() {
  // The whole velocity is overwritten, so gravity cannot build up between steps.
  if (eng::Rigidbody2D* body = rb.get()) body->set_velocity(movement);
}

}  // namespace game
