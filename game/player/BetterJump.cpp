#include "game/player/BetterJump.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

ENG_DESCRIBE(BetterJump) { c.field("fall", &BetterJump::fall).field("rb", &BetterJump::rb); }

void BetterJump::awake() { rb = object().get_component<eng::Rigidbody2D>(); }

void BetterJump::update() {
  eng::Rigidbody2D* body = rb.get();
  if (!body) return;
  eng::Vec2 v = body->velocity();
  if (v.y >= 0) return;
  // The world's gravity only: the body's own gravity scale does not enter this term.
  const float g = scene().physics().gravity().y;
  v.y += g * (fall - 1) * time().delta();
  body->set_velocity(v);
}

}  // namespace game
