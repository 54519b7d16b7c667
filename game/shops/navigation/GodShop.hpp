#pragma once
// The dash tree's button on the shop hub.
#include "engine/core/component.hpp"

namespace game {

class GodShop : public eng::Component {
  ENG_COMPONENT(GodShop)
 public:
  void GoSpeed();  // opens the dash tree (the name is older than the screen)
};

}  // namespace game
