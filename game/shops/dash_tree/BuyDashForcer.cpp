/*
 * Switches two arrows by the stored dash level: start() checks it once and either hides the whole
 * object or shows the first arrow, and OpenDashUnlockPW later swaps the arrows without reading the
 * save.
 */
#include "game/shops/dash_tree/BuyDashForcer.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(BuyDashForcer) {
  c.field("Arrow1", &BuyDashForcer::Arrow1)
      .field("Arrow2", &BuyDashForcer::Arrow2)
      .op("OpenDashUnlockPW", &BuyDashForcer::OpenDashUnlockPW);
}

void BuyDashForcer::start() {
  // A missing key counts as no dash.
  if (engine().prefs().get<int>(keys::DashUnlock, 0) != 0) {
    object().set_active(false);
    return;
  }
  if (eng::GameObject* a = Arrow1.get()) a->set_active(true);
}

void BuyDashForcer::OpenDashUnlockPW() {
  if (eng::GameObject* a = Arrow1.get()) a->set_active(false);
  if (eng::GameObject* a = Arrow2.get()) a->set_active(true);
}

}  // namespace game
