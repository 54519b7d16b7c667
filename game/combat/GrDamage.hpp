#pragma once
// The health of the hero's copy. At creation it takes the health and regeneration the stats
// screen shows for the bought tiers (100 + 40 per health tier; 0.3 + 0.12 per regeneration tier
// per tick), and it hits the hero as hard as the hero's bought damage tiers. At exactly 0 health
// the copy's object drops out of play; unlike the chasers it is not refilled.
#include "game/combat/EnemyHealth.hpp"

namespace game {

class GrDamage final : public EnemyHealth {
  ENG_COMPONENT(GrDamage)
 public:
  static float enhancement;  // the last tier flag any copy read

  eng::Ref<eng::GameObject> Grasshopper;  // the copy's own object

  GrDamage() : EnemyHealth(0.3f) {}

  void ChangeHealth(float amount) { change_health(amount); }

  void awake() override;
  void update() override;

 protected:
  void on_death() override;
  void hurt(Damage& hero) override;
};

}  // namespace game
