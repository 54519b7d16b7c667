#include "game/combat/EnemyHealth.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/slider.hpp"
#include "game/combat/contact.hpp"
#include "game/combat/health_bar.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"

namespace game {

namespace {
constexpr float RegenInterval = 0.1f;  // seconds between ticks; time beyond it in a tick is dropped
}

void EnemyHealth::change_health(float amount) {
  const float before = currenthealth;
  currenthealth = std::clamp(currenthealth + amount, 0.f, std::max(maxhealth, 0.f));
  show_bar();
  // An enemy comes with its section, after the scene's sounds were switched by the saved mute; it
  // keeps quiet by the same switch.
  if (amount < 0 && currenthealth < before && engine().prefs().get<int>(keys::MuteSound, 0) != 1)
    if (eng::AudioSource* s = hitSound.get()) s->play();
}

void EnemyHealth::Regenerate(float rate) {
  if (currenthealth > maxhealth) return;
  timer = RegenInterval;
  currenthealth += rate;
  show_bar();
}

void EnemyHealth::show_bar() {
  // An enemy without maximum health shows an empty bar rather than dividing by zero.
  if (eng::Slider* fill = healthFill.get()) show_on_bar(*fill, maxhealth > 0 ? currenthealth / maxhealth : 0.f);
}

void EnemyHealth::tick(float frame_time) {
  timer += frame_time;
  if (eng::GameObject* bar = healthBar1.get()) {
    const bool below = currenthealth < maxhealth;
    if (bar->active_self() != below) bar->set_active(below);
    if (below) keep_level(*bar);
  }
  if (timer >= RegenInterval && currenthealth > 0) {
    Regenerate(regenRate);
    timer = 0;
  }
}

bool EnemyHealth::die_at_zero() {
  if (currenthealth != 0) return false;
  if (deathEffect) scene().try_instantiate(*deathEffect, object().position());
  on_death();
  show_bar();  // a refilled enemy's bar is full again
  return true;
}

void EnemyHealth::on_collision_enter(eng::Collider2D& other) {
  if (!alive()) return;
  if (Damage* hero = on_contact<Damage>(other)) hurt(*hero);
}

}  // namespace game
