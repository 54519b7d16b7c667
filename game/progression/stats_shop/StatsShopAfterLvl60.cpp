/*
 * Registers StatsShopAfterLvl60 with the same fields and operations as StatsShop.
 */
#include "game/progression/stats_shop/StatsShopAfterLvl60.hpp"

#include "game/progression/stats_shop/stats_shop_table.hpp"

namespace game {

ENG_DESCRIBE(StatsShopAfterLvl60) { stats_shop_table::describe(c); }

}  // namespace game
