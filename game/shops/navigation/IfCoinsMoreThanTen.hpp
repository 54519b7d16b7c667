#pragma once
// The stats shop's hint: its animation starts when the coins owned buy a health upgrade there
// (10 coins below level 60, 100 from level 60).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
}

namespace game {

class IfCoinsMoreThanTen : public eng::Component {
  ENG_COMPONENT(IfCoinsMoreThanTen)
 public:
  static constexpr int LaterShopLevel = 60;
  static constexpr float PriceBelowLevel60 = 10;
  static constexpr float PriceFromLevel60 = 100;

  eng::Ref<eng::Animator> anim;
  float Coins = 0;
  int lvl = 0;

  void start() override;
};

}  // namespace game
