/*
 * Pays back the coins counted in Upgrades and zeroes that count together with the five bought
 * values.
 */
#include "game/progression/stats_shop/bought_stats.hpp"

#include <algorithm>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/purchase.hpp"
#include "game/progression/stats_shop/stats_shop_prices.hpp"

namespace game {

float refund_bought_stats(eng::PrefStore& prefs) {
  // 12 upgrades give 120 coins; a negative stored count gives 0.
  const float spent = static_cast<float>(std::max(0, prefs.get<int>(keys::Upgrades, 0))) * coins_per_upgrade;
  return refund(prefs, {keys::Coins, spent}, [](eng::PrefStore& p) {
    p.set<int>(keys::Upgrades, 0);
    for (const eng::FloatKey* key : bought_stat_keys) p.set(*key, 0);
  });
}

}  // namespace game
