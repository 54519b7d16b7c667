#include "game/combat/Chaser.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/Damage.hpp"

namespace game {

void Chaser::start() {
  if (!target) target = scene().find_with_tag(tags::Player);
  if (!target) target = scene().find(names::Character);  // dashing, the hero wears another tag
  // Waiting for the hero, it already looks the way the hero will come from.
  if (const eng::GameObject* hero = target.get()) {
    eng::Vec2 s = object().local_scale();
    if ((s.x < 0) != (hero->position().x < object().position().x)) {
      s.x = -s.x;
      object().set_local_scale(s);
    }
  }
}

void Chaser::update() {
  const float dt = time().frame_delta;
  float to_target = std::numeric_limits<float>::infinity();
  if (eng::GameObject* hero = target.get()) {
    const eng::Vec2 d = hero->position() - object().position();
    to_target = std::hypot(d.x, d.y);
    if (to_target <= distance && to_target > 0) {
      face(d);
      object().set_position(object().position() + d * (speed * dt / to_target));
    }
  }
  after_chase(to_target);
  tick(dt);
  die_at_zero();
}

// The enemy's own x axis points at the target: mirrored when the target is to its left, then
// tilted up or down toward it.
void Chaser::face(eng::Vec2 toward) {
  const bool left = toward.x < 0;
  eng::Vec2 s = object().local_scale();
  if ((s.x < 0) != left) {
    s.x = -s.x;
    object().set_local_scale(s);
  }
  const float tilt = std::atan2(toward.y, std::fabs(toward.x)) * 180.f / std::numbers::pi_v<float>;
  const float r = left ? -tilt : tilt;
  if (object().rotation() != r) object().set_rotation(r);
}

void Chaser::on_death() {
  object().set_active(false);
  currenthealth += maxhealth;  // back at full health when reactivated
}

void Chaser::hurt(Damage& hero) { hero.ChangeHealth(-damage); }

}  // namespace game
