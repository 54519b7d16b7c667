/*
 * Zeroes Coins and Score in the save, flushes, then sets the Money text. With a ConfirmPanel set,
 * reset only hands it the work as a callback.
 */
#include "game/progression/stats_screen/Reset.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/screen/ConfirmPanel.hpp"

namespace game {

ENG_DESCRIBE(Reset) { c.field("Money", &Reset::Money).field("Confirm", &Reset::Confirm).op("reset", &Reset::reset); }

void Reset::reset() {
  if (ConfirmPanel* panel = Confirm.get()) {
    // The answer may come after this call has returned, so the callback keeps a Ref and does
    // nothing when the component is gone.
    eng::Ref<Reset> self(this);
    panel->ask("Your coins and your best distance go back to 0. Tiers, levels and everything else you bought stay.",
               [self] {
                 if (Reset* r = self.get()) r->reset_now();
               });
    return;
  }
  reset_now();
}

void Reset::reset_now() {
  eng::PrefStore& p = engine().prefs();
  p.set<float>(keys::Coins, 0.f);
  p.set<float>(keys::Score, 0.f);
  p.flush();
  if (eng::Text* t = Money.get()) t->set_text("0");
}

}  // namespace game
