/*
 * Counts the hero's colliders inside the zone and undoes the slowdown only when none is left.
 * Entry applies the slow speed and cancels a pending departure; the last exit either calls leave()
 * at once or starts the countdown run by fixed_update(). leave() restores the speed and destroys
 * the zone's object.
 */
#include "game/world/mobs/Slower.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/animator.hpp"
#include "game/player/PlatformerCharacter2D.hpp"

namespace game {

namespace {
constexpr float slowed_speed = 70;
constexpr float run_speed = 125;
}  // namespace

ENG_DESCRIBE(Slower) {}

void Slower::on_trigger_enter(eng::Collider2D& other) {
  auto* hero = other.object().get_component<PlatformerCharacter2D>();
  if (!hero) return;
  hero_ = hero;
  ++inside_;
  leaving_in_ = 0;
  hero->SettedSpeed = slowed_speed;
  if (eng::Animator* a = hero->m_Anim.get()) a->speed = 0.5f;
}

void Slower::on_trigger_exit(eng::Collider2D& other) {
  auto* hero = other.object().get_component<PlatformerCharacter2D>();
  if (!hero || inside_ == 0) return;
  if (--inside_ > 0) return;
  // A hero being removed takes all its colliders with it: nothing will come back.
  if (hero->object().removal_pending() || !hero->object().active_in_hierarchy())
    leave();
  else
    leaving_in_ = grace_steps;
}

void Slower::fixed_update() {
  // The countdown goes from 2 to 1 on the first step and reaches 0 on the second, which calls
  // leave(); a new entry sets it to 0 beforehand, so the first test fails and nothing happens.
  if (leaving_in_ > 0 && --leaving_in_ == 0 && inside_ == 0) leave();
}

void Slower::leave() {
  if (PlatformerCharacter2D* hero = hero_.get()) {
    hero->SettedSpeed = run_speed;
    if (eng::Animator* a = hero->m_Anim.get()) a->speed = 1;
  }
  scene().destroy(object());
}

}  // namespace game
