/*
 * Pays the arena's reward a second time on top of what PvECoinsGiver writes. awake records the
 * saved coins and whether the plain payer had already written, start schedules Reward, and Reward
 * uses both to choose the base it adds to. The plain payer must still be found when Reward runs,
 * or nothing is paid.
 */
#include "game/arena/PvEx2.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/PvECoinsGiver.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float reward_delay = 0.5f;
}

ENG_DESCRIBE(PvEx2) {
  c.field("coins", &PvEx2::coins)
      .field("coinstost", &PvEx2::coinstost)
      .field("Rcoins", &PvEx2::Rcoins)
      .field("counter", &PvEx2::counter)
      .field("Coins", &PvEx2::Coins)
      .field("Coins2", &PvEx2::Coins2)
      .field("Coins3", &PvEx2::Coins3)
      .field("oldscript", &PvEx2::oldscript)
      .readonly("rewarded", &PvEx2::rewarded)
      .op("Reward", &PvEx2::Reward);
}

namespace {
PvECoinsGiver* plain_payer(eng::Scene& scene) {
  eng::GameObject* admod = scene.find(names::Admod);
  return admod ? admod->get_component<PvECoinsGiver>() : nullptr;
}
}  // namespace

void PvEx2::awake() {
  counter = engine().prefs().get<float>(keys::Coins, counter);
  const PvECoinsGiver* plain = plain_payer(scene());
  plain_had_paid_ = plain && plain->paid();
}

void PvEx2::start() { invoke("Reward", reward_delay); }

void PvEx2::Reward() {
  if (rewarded_) return;
  PvECoinsGiver* plain = plain_payer(scene());
  // Without an active plain payer there is no payout to double.
  if (!plain) return;
  // Set only once a payer is found, so a call that finds none leaves a later one free to pay.
  rewarded_ = true;
  // Created before the plain payer's first write, the coins read then lack the plain payout.
  if (!plain_had_paid_) counter = plain->counter + plain->Rcoins;
  Rcoins = plain->Rcoins;
  coins = Rcoins;
  coinstost = 2 * Rcoins;
  show_coins(Coins, coinstost);
  show_coins(Coins2, coinstost);
  show_coins(Coins3, coinstost);
  eng::PrefStore& prefs = engine().prefs();
  // With 100 owned and a payout of 25, counter is 125 whether it was read after the plain write or
  // rebuilt as 100 + 25, so 150 is stored and 50 shown.
  prefs.set<float>(keys::Coins, counter + coins);
  prefs.flush();
  // Comes after the payout is read from it; left active, the plain payer would write the single
  // total again on its next update.
  if (eng::GameObject* old = oldscript.get()) old->set_active(false);
}

}  // namespace game
