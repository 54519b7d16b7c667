/*
 * Watches the hero's height on each physics step and, the first time it is below Floor, ends the
 * run through Damage and stops the body.
 */
#include "game/run/FallFloor.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/run/Damage.hpp"

namespace game {

ENG_DESCRIBE(FallFloor) { c.field("Floor", &FallFloor::Floor, {-eng::limits::world, eng::limits::world}); }

void FallFloor::fixed_update() {
  if (ended_ || object().position().y >= Floor) return;
  ended_ = true;
  if (auto* health = object().get_component<Damage>()) health->EndRun();
  // Held still below the view, instead of falling for ever.
  if (auto* body = object().get_component<eng::Rigidbody2D>()) {
    // Removing gravity alone would leave the speed already gained.
    body->set_velocity({0, 0});
    body->set_gravity_scale(0);
  }
}

}  // namespace game
