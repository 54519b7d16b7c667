#include "game/player/BetterJump.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

ENG_DESCRIBE(BetterJump) { c.field("fall", &BetterJump::fall, {0, 100}).field("rb", &BetterJump::rb); }

void BetterJump::awake() { rb = object().get_component<eng::Rigidbody2D>(); }

void BetterJump::update() {
  eng::Rigidbody2D* body = rb.get();
  if (!body) return;
  eng::Vec2 v = body->velocity();
  if (v.y >= 0) return;
  // The pull the body really feels (world gravity × its gravity scale), so that with `fall` 2.5
  // the hero comes down two and a half times as hard as it went up.
  const float g = scene().physics().gravity().y * body->gravity_scale();
  v.y += g * (fall - 1) * time().delta();
  body->set_velocity(v);
}

}  // namespace game
