#pragma once
// What every enemy with health shares: health with a floating bar that shows only while below
// maximum, regeneration in ticks at least 0.1 s apart, contact damage to the hero, and what
// happens at exactly 0 health.
//
// Regeneration adds its tick whenever health is at most maximum, unclamped, so an enemy at full
// health sits one tick above it; a hit clamps it back. A hit that brings health to 0 takes effect
// for contacts at once (a killed enemy hurts no one, even later in the same physics step), and
// the enemy dies on its next frame, once, however many hits landed.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
class Collider2D;
class GameObject;
class Slider;
struct Template;
}  // namespace eng

namespace game {

class Damage;

class EnemyHealth : public eng::Component {
 public:
  eng::Ref<eng::GameObject> healthBar1;  // shown only while health is below maximum
  eng::Ref<eng::Slider> healthFill;      // value = health / maximum
  float timer = 0;                       // since the last regeneration tick
  float regenRate;                       // health per tick
  float currenthealth = 0;
  float maxhealth = 0;
  // Spawned where the enemy dies (a puff); none when unset.
  const eng::Template* deathEffect = nullptr;
  // Played when a hit takes health; none when unset.
  eng::Ref<eng::AudioSource> hitSound;

  // Adds one tick when health is at most maximum (not clamped); otherwise nothing.
  void Regenerate(float regenRate);
  bool alive() const { return currenthealth > 0; }

  void on_collision_enter(eng::Collider2D& other) override;

 protected:
  explicit EnemyHealth(float regen_default) : regenRate(regen_default) {}

  // Clamped to [0, maxhealth]; the bar shows the new value.
  void change_health(float amount);
  // The bar's visibility, then a regeneration tick when one is due (health above 0 only).
  void tick(float frame_time);
  // At exactly 0: the death effect, then what this enemy does at death. True if it died.
  bool die_at_zero();
  virtual void on_death() = 0;
  // A collision with the hero's health, while this enemy is alive.
  virtual void hurt(Damage& hero) = 0;

 private:
  void show_bar();
};

}  // namespace game
