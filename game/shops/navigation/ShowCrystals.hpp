#pragma once
// The crystals owned, shown whole on a shop screen.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class ShowCrystals : public eng::Component {
  ENG_COMPONENT(ShowCrystals)
 public:
  eng::Ref<eng::Text> CrystalsT;
  float Crystals = 0;

  void start() override;
  // Read again every frame: a purchase on the same screen lowers the balance, and the read-out
  // must not go on showing crystals that are already spent.
  void update() override;
};

}  // namespace game
