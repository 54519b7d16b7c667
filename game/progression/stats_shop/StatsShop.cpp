/*
 * Registers the shared field and operation table for StatsShop.
 */
#include "game/progression/stats_shop/StatsShop.hpp"

#include "game/progression/stats_shop/stats_shop_table.hpp"

namespace game {

ENG_DESCRIBE(StatsShop) { stats_shop_table::describe(c); }

}  // namespace game
