#include "game/run/pickups/Magnited.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(Magnited) {
  c.field("target", &Magnited::target)
      .field("rb", &Magnited::rb)
      .field("speed", &Magnited::speed, {0, eng::limits::speed})
      .field("moveDirection", &Magnited::moveDirection);
}

void Magnited::on_enable() {
  if (target) return;  // only the first time
  target = scene().find_with_tag(tags::Player);
  if (!target) target = scene().find_with_tag(tags::PlayersDash);  // the hero mid-dash
}

void Magnited::update() {
  if (!target || !rb) return;
  const eng::Vec2 to = target->position() - object().position();
  const float length = to.length();
  // On the target the direction is undefined: stand still there rather than fly off on a NaN.
  moveDirection = length > 0 ? to / length * speed : eng::Vec2{};
  rb->set_velocity(moveDirection);
}

}  // namespace game
