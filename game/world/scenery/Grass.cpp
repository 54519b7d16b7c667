/*
 * Two unrelated movers share this code. Grass turns the horizontal input axis into a velocity on
 * its rigid body, while HZ shifts its own position directly. Both fetch their references in
 * awake(), overwriting earlier values, and skip the movement while one is empty.
 */
#include "game/world/scenery/Grass.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(Grass) { c.field("directionX", &Grass::directionX).field("rb", &Grass::rb); }

ENG_DESCRIBE(HZ) {
  c.field("enemy", &HZ::enemy).field("player", &HZ::player).field("Range", &HZ::Range).field("Speed", &HZ::Speed);
}

void Grass::awake() { rb = object().get_component<eng::Rigidbody2D>(); }

void Grass::update() {
  directionX = engine().virtual_input().axis(input::Horizontal);
  // The vertical speed is set to 0 every frame too, so no fall speed builds up from one frame to
  // the next.
  if (eng::Rigidbody2D* body = rb.get()) body->set_velocity({directionX * full_speed, 0});
}

void HZ::awake() {
  enemy = scene().find_with_tag(tags::Enemy);
  player = scene().find_with_tag(tags::Player);
}

// Within reach of the enemy it moves by (hero − enemy) × Speed × frame time, along its own axes.
void HZ::update() {
  const eng::GameObject* e = enemy.get();
  const eng::GameObject* p = player.get();
  if (!e || !p) return;
  const eng::Vec2 to = p->position() - e->position();
  Range = to.length();
  if (Range > reach) return;
  // Speed is a factor per second, not units per second: an offset of 40 at Speed 0.5 and a 0.02 s
  // frame gives 0.4 units, so the step shrinks as hero and enemy get closer.
  const eng::Vec2 step = eng::rotate(to * (Speed * time().frame_delta), object().rotation());
  object().set_position(object().position() + step);
}

}  // namespace game
