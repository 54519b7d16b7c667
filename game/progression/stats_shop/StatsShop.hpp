#pragma once
// The stats shop below level 60: health, energy and damage in small steps.
#include "game/progression/stats_shop/StatsShopBase.hpp"

namespace game {

class StatsShop final : public StatsShopBase {
  ENG_COMPONENT(StatsShop)
 public:
  StatsShop() : StatsShopBase(stats_shop_prices) {}
};

}  // namespace game
