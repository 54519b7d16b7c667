#pragma once
// A bonus spawn point: when its section is created it reads the bonus shop's levels, sets the
// chances of a leaf, a magnet and a double-reward bonus from them, places at most one of the three
// (tried in that order) and removes itself.
#include "engine/core/component.hpp"

namespace eng {
struct Template;
}

namespace game {

class RandomBonus : public eng::Component {
  ENG_COMPONENT(RandomBonus)
 public:
  const eng::Template* Leaf = nullptr;
  const eng::Template* Magnet = nullptr;
  const eng::Template* X2 = nullptr;
  int MagnetUpgrades = 0;
  int LeafUpgrades = 0;
  int X2Upgrades = 0;
  float LeafChance = 0;  // percent, from LeafUpgrades
  float MagnetChance = 0;
  float X2Chance = 0;

  void awake() override;
  // The chances for the upgrade levels now in the fields; a level below every row leaves a chance
  // as it is.
  void set_chances();
};

}  // namespace game
