/*
 * Spends, or gives back, a stored currency together with the item it pays for. Both buy functions
 * run every check before the first write, so a refusal leaves the balance as it was; after that
 * the balance, the item and one flush follow in that order.
 */
#include "game/progress/purchase.hpp"

#include <algorithm>
#include <cmath>

#include "engine/prefs/pref_store.hpp"

namespace game {

PurchaseResult buy(eng::PrefStore& prefs, Price price, const std::function<void(eng::PrefStore&)>& write_item,
                   const std::function<bool(const eng::PrefStore&)>& can_buy) {
  // The negated comparison also catches NaN, while infinity needs the isfinite test.
  if (!(price.amount > 0) || !std::isfinite(price.amount)) return PurchaseResult::refused;
  // Asked before the balance is read, so a closed gate gives refused even when the player is also
  // short of money.
  if (can_buy && !can_buy(prefs)) return PurchaseResult::refused;
  const float balance = prefs.get<float>(price.currency, 0.f);
  if (!(balance >= price.amount)) return PurchaseResult::cannot_afford;
  prefs.set<float>(price.currency, std::max(0.f, balance - price.amount));
  // The callback already sees the lowered balance: with 50 stored and a price of 30, it reads 20.
  // It should leave flushing to the line below, or the payment could be saved before the item is
  // complete.
  if (write_item) write_item(prefs);
  prefs.flush();
  return PurchaseResult::bought;
}

PurchaseResult buy_with_points(eng::PrefStore& prefs, const eng::IntKey& points_key, int amount,
                               const std::function<void(eng::PrefStore&)>& write_item,
                               const std::function<bool(const eng::PrefStore&)>& can_buy) {
  if (amount <= 0) return PurchaseResult::refused;
  if (can_buy && !can_buy(prefs)) return PurchaseResult::refused;
  const int balance = prefs.get<int>(points_key, 0);
  if (balance < amount) return PurchaseResult::cannot_afford;
  // Here 0 < amount <= balance, so the subtraction cannot overflow or go below 0.
  prefs.set<int>(points_key, balance - amount);
  if (write_item) write_item(prefs);
  prefs.flush();
  return PurchaseResult::bought;
}

float refund(eng::PrefStore& prefs, Price price, const std::function<void(eng::PrefStore&)>& undo_item) {
  // A bad amount becomes 0 rather than an early return, so undo_item and the flush still run.
  const float back = price.amount > 0 && std::isfinite(price.amount) ? price.amount : 0.f;
  prefs.set<float>(price.currency, prefs.get<float>(price.currency, 0.f) + back);
  if (undo_item) undo_item(prefs);
  prefs.flush();
  return back;
}

}  // namespace game
