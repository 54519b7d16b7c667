#pragma once
// A crystal spawn point: when its section is created it places one crystal of three values
// (33 % the first, then 33 % of the rest the second, else the third) and removes itself.
#include "engine/core/component.hpp"

namespace eng {
struct Template;
}

namespace game {

class RandomCrystalSpawn : public eng::Component {
  ENG_COMPONENT(RandomCrystalSpawn)
 public:
  static constexpr float chance = 33;  // percent, for each of the first two
  const eng::Template* Crystal1 = nullptr;
  const eng::Template* Crystal2 = nullptr;
  const eng::Template* Crystal3 = nullptr;

  void awake() override;
};

}  // namespace game
