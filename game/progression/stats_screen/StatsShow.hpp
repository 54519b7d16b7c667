#pragma once
// The stats screen's totals: read from the tier flags once when the screen opens, shown every
// frame. Tiers bought while it is open show the next time it opens.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class StatsShow : public eng::Component {
  ENG_COMPONENT(StatsShow)
 public:
  eng::Ref<eng::Text> Health, Regen, Resist, Damage, Speed;
  float damage = 100;  // the amount resistance is a share of
  float damagefin = 0;
  static inline float enhancement = 0;  // the last tier flag read, by any stats screen
  float maxhealth = 100;
  float regenRate = 3;
  float chardamage = 0;  // starts at the base damage set in the scene
  float m_MaxSpeed = 10;

  float get_enhancement() const { return enhancement; }

  void start() override;
  void update() override;
};

}  // namespace game
