/*
 * Adds the progression components to the class registry, from the level display and attribute
 * screen to the tier shops and the stats screen.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/progression/attributes/LvlPointShower.hpp"
#include "game/progression/level/LevelDisplay.hpp"
#include "game/progression/stats_screen/BaseStatsSettler.hpp"
#include "game/progression/stats_screen/LvlBaseStats.hpp"
#include "game/progression/stats_screen/Reset.hpp"
#include "game/progression/stats_screen/StatsShow.hpp"
#include "game/progression/stats_shop/StatsShop.hpp"
#include "game/progression/stats_shop/StatsShopAfterLvl60.hpp"
#include "game/progression/tabs/OpenStatsPage.hpp"
#include "game/progression/tabs/StatsReturn.hpp"
#include "game/progression/tabs/StatsTabs.hpp"
#include "game/progression/tiers/TierGrid.hpp"
#include "game/progression/tiers/tier_shops.hpp"

namespace game {

// A new progression component needs both its include above and an add line here.
void register_progression_classes(eng::ClassRegistry& r) {
  r.add<LevelDisplay>();
  r.add<LvlPointShower>();
  r.add<StatsTabs>();
  r.add<OpenStatsPage>();
  r.add<StatsReturn>();

  r.add<TierGrid>();
  // This shop and the four after it have no header named after them among the includes.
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
  // The component class from stats_screen, not the Reset operation of LvlPointShower.
  r.add<Reset>();
}

}  // namespace game
