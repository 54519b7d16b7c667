/*
 * Finds the body once in awake, then overwrites its whole velocity each update, so sideways speed
 * becomes zero too.
 */
#include "game/player/Jump.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

ENG_DESCRIBE(Jump) { c.field("jumpVelocity", &Jump::jumpVelocity); }

void Jump::awake() { body_ = object().get_component<eng::Rigidbody2D>(); }

void Jump::update() {
  if (eng::Rigidbody2D* b = body_.get()) b->set_velocity({0, jumpVelocity});
}

}  // namespace game
