#pragma once
// A chaser that raises a shield one second after the hero comes within shield range and drops it
// as soon as the hero is at least that far again. What the shield stops is up to the weapons:
// Enemylvl2's blocks every hit, Enemylvl3's is only for show.
//
// A shield range of 2 original metres is 25 units: about the hero touching it.
#include "game/combat/Chaser.hpp"

namespace game {

class ShieldedChaser : public Chaser {
 public:
  float distanceshield = 2 * UnitsPerEnemyMetre;
  eng::Ref<eng::GameObject> shield;  // the shield's visual
  float shieldactive = 0;            // 1 while the shield is up
  float stop = 0;                    // 1 while a raise is pending or the shield is up

  // Invoked by name one second after the hero comes within range.
  void Shield();

 protected:
  void after_chase(float to_target) override;
  void on_death() override;
};

}  // namespace game
