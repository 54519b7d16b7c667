/*
 * Reads the saved balance once into counter, then recomputes the total from that fixed base every
 * frame, so repeated writes never add the payout twice. The first update also flushes, through the
 * experience award when the payout rounds above zero and directly otherwise. show_coins is shared
 * with PvEx2.
 */
#include "game/arena/PvECoinsGiver.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progression/level/experience.hpp"

namespace game {

ENG_DESCRIBE(PvECoinsGiver) {
  using P = PvECoinsGiver;
  c.field("coins", &P::coins)
      .field("Rcoins", &P::Rcoins, eng::Range{0, 1e9})
      .field("counter", &P::counter)
      .field("Coins", &P::Coins)
      .field("Coins2", &P::Coins2)
      .field("Coins3", &P::Coins3)
      .readonly("paid", &P::paid);
}

void show_coins(const eng::Ref<eng::Text>& text, float amount) {
  eng::Text* t = text.get();
  if (!t) return;
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::lround(amount)));
  t->set_text(std::string(buf, r.ptr));
}

void PvECoinsGiver::awake() { counter = engine().prefs().get<float>(keys::Coins, counter); }

void PvECoinsGiver::update() {
  // coins is the bare payout while the texts are drawn and the total afterwards: with counter 100
  // and Rcoins 25, the texts show 25 and 125 is stored.
  coins = Rcoins;
  show_coins(Coins, coins);
  show_coins(Coins2, coins);
  show_coins(Coins3, coins);
  coins = coins + counter;
  eng::PrefStore& prefs = engine().prefs();
  prefs.set<float>(keys::Coins, coins);
  if (!paid_) {
    // Later frames write the same total; only the first one is a payout.
    paid_ = true;
    const int won = static_cast<int>(std::lround(Rcoins));
    if (won > 0)
      award_arena_experience(prefs, won);  // flushes the coins with the experience
    else
      prefs.flush();
  }
}

}  // namespace game
