#include "game/combat/ShieldedChaser.hpp"

#include "engine/core/game_object.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float ShieldDelay = 1;  // seconds from the hero coming near to the shield going up
}

void ShieldedChaser::Shield() {
  if (eng::GameObject* s = shield.get()) s->set_active(true);
  shieldactive = 1;
}

void ShieldedChaser::after_chase(float to_target) {
  if (to_target <= distanceshield && shieldactive == 0 && stop == 0) {
    stop = 1;
    invoke(calls::Shield, ShieldDelay);
  }
  // At exactly the range both steps run: the raise stays pending and the shield is down.
  if (to_target >= distanceshield) {
    shieldactive = 0;
    stop = 0;
    if (eng::GameObject* s = shield.get(); s && s->active_self()) s->set_active(false);
  }
}

// A refilled enemy comes back with its shield down and nothing pending.
void ShieldedChaser::on_death() {
  cancel_invokes();
  shieldactive = 0;
  stop = 0;
  if (eng::GameObject* s = shield.get()) s->set_active(false);
  Chaser::on_death();
}

}  // namespace game
