#include "engine/core/registry.hpp"
#include "game/progression/stats_screen/BaseStatsSettler.hpp"
#include "game/progression/stats_screen/LvlBaseStats.hpp"
#include "game/progression/stats_screen/Reset.hpp"
#include "game/progression/stats_screen/StatsShow.hpp"
#include "game/register_game.hpp"
#include "game/screen/ConfirmPanel.hpp"
#include "game/progression/stats_shop/StatsShop.hpp"
#include "game/progression/stats_shop/StatsShopAfterLvl60.hpp"
#include "game/progression/tiers/TierGrid.hpp"
#include "game/progression/tiers/tier_shops.hpp"

namespace game {

// The stat tier shops, the stats shop and the stats screen's totals, with the confirm dialog
// their resets ask through.
void register_tier_shop_classes(eng::ClassRegistry& r) {
  r.add<ConfirmPanel>();
  r.add<TierGrid>();
  r.add<HPShop>();
  r.add<SpeedShop>();
  r.add<DamageShop>();
  r.add<ResistShop>();
  r.add<HPregenShop>();
  r.add<StatsShop>();
  r.add<StatsShopAfterLvl60>();
  r.add<StatsShow>();
  r.add<BaseStatsSettler>();
  r.add<LvlBaseStats>();
  r.add<Reset>();
}

}  // namespace game
