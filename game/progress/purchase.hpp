#pragma once
// One purchase: the price leaves the balance and the item is written in the same save transaction.
// The store keeps its table in memory and writes all of it to the file in one SQLite commit at each
// flush, so setting both and flushing at once means a kill, a scene change or a closed window can
// never leave an item without its payment or a payment without its item.
#include <functional>

#include "engine/prefs/pref_key.hpp"

namespace eng {
class PrefStore;
}

namespace game {

struct Price {
  eng::FloatKey currency;  // Crystals, Rubies, Coins
  float amount = 0;
};

enum class PurchaseResult { bought, cannot_afford, refused };

// Buys when the stored balance covers the price: writes the lowered balance, then `write_item`
// (which sets the item's keys), then flushes. `can_buy`, when given, is asked first (the item is
// still offered, its gate is open); a false answer refuses without touching the store. A price that
// is not a positive finite number is refused. The balance never goes below 0.
PurchaseResult buy(eng::PrefStore& prefs, Price price, const std::function<void(eng::PrefStore&)>& write_item,
                   const std::function<bool(const eng::PrefStore&)>& can_buy = {});

// Like buy, for a currency kept as an int key (level points).
PurchaseResult buy_with_points(eng::PrefStore& prefs, const eng::IntKey& points_key, int amount,
                               const std::function<void(eng::PrefStore&)>& write_item,
                               const std::function<bool(const eng::PrefStore&)>& can_buy = {});

// Gives back what was paid (`price`: the amount spent on what is refunded, as the shop recorded it)
// together with `undo_item`, in one flush. An amount that is not a positive finite number gives
// nothing back, though the item is still undone. Returns what was given back.
float refund(eng::PrefStore& prefs, Price price, const std::function<void(eng::PrefStore&)>& undo_item);

}  // namespace game
