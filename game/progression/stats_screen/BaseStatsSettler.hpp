#pragma once
// Seeds the base values the stats shop adds its purchases to: when the stored base health reads
// 0 (a first start, or a save wiped by a reset), base health, energy and damage are written as
// 100, 100 and 10. A stored base health other than 0 leaves all three as they are. With texts
// given, it shows the stored base values.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class BaseStatsSettler : public eng::Component {
  ENG_COMPONENT(BaseStatsSettler)
 public:
  static constexpr float seeded_health = 100, seeded_energy = 100, seeded_damage = 10;

  float BaseHealth = 0, BaseEnergy = 0, BaseDamage = 0;
  eng::Ref<eng::Text> BaseHealthT, BaseEnergyT, BaseDamageT;

  // Seeds in the first creation step, so a stats shop in the same scene reads the seeded values.
  void awake() override;
  void start() override;
};

}  // namespace game
