#pragma once
// An enemy that chases the hero once it comes within range, leaning and facing toward it, and
// hurts it on contact. At exactly 0 health it drops out of play (its object deactivates) and is
// refilled, so a reactivated enemy returns at full health.
//
// The numbers are in world units: the enemies were tuned in metres of 12.5 units each (the
// factor that turns the hero's original 10 into its 125 units/s), so a chase speed of 3 is 37.5
// units/s and a range of 30 is 375 units, a little over half the camera's width.
#include <limits>

#include "engine/core/math.hpp"
#include "game/combat/EnemyHealth.hpp"

namespace game {

inline constexpr float UnitsPerEnemyMetre = 12.5f;

class Chaser : public EnemyHealth {
 public:
  eng::Ref<eng::GameObject> target;          // the hero
  float speed = 3 * UnitsPerEnemyMetre;      // along the enemy's own x axis
  float distance = 30 * UnitsPerEnemyMetre;  // chase while the hero is at most this far
  float damage = 15;                         // health taken from the hero per contact

  void ChangeHealth(int amount) { change_health(static_cast<float>(amount)); }

  // A template spawned into a scene cannot name the scene's hero: without a target set, the
  // enemy takes the hero (the object tagged "Player", or named "Character").
  void start() override;
  void update() override;

 protected:
  Chaser() : EnemyHealth(0.33f) {}
  // Between the chase and the health steps; `to_target` is +inf with no hero to chase.
  virtual void after_chase(float to_target) {}
  void on_death() override;
  void hurt(Damage& hero) override;

 private:
  void face(eng::Vec2 toward);
};

}  // namespace game
