#pragma once
// The stats shop from level 60 on: health, energy and damage in steps ten times larger.
#include "game/progression/stats_shop/StatsShopBase.hpp"

namespace game {

class StatsShopAfterLvl60 final : public StatsShopBase {
  ENG_COMPONENT(StatsShopAfterLvl60)
 public:
  StatsShopAfterLvl60() : StatsShopBase(stats_shop_after_lvl60_prices) {}
};

}  // namespace game
