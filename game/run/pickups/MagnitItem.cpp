#include "game/run/pickups/MagnitItem.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/collection.hpp"

namespace game {

namespace {
constexpr int DoubledMagnetLevel = 4;  // X2Upgrades from which the bonus doubles a magnet's time
}

ENG_DESCRIBE(MagnitItem) {
  c.field("DistanceCalculator1", &MagnitItem::DistanceCalculator1).field("X2Upgrades", &MagnitItem::X2Upgrades);
}

void MagnitItem::on_trigger_enter(eng::Collider2D& other) {
  if (collected(*this)) return;
  auto* hero = toucher_with<PlatformerCharacter2D>(other);
  if (!hero) return;
  X2Upgrades = engine().prefs().get<int>(keys::X2Upgrades, X2Upgrades);
  hero->MagnetBool = true;
  if (X2Upgrades >= DoubledMagnetLevel) {
    DistanceCalculator1 = find_run_counter(scene());
    if (DistanceCalculator1 && DistanceCalculator1->X2Bonus) {
      // The timer counts up to the duration: starting it one duration below zero doubles it.
      hero->MagnetTimer = -hero->MagnetDuration;
      collect(*this, nullptr);
      return;
    }
  }
  // A doubled magnet still in its first half (timer below zero) keeps its longer time.
  if (hero->MagnetTimer >= 0) hero->MagnetTimer = 0;
  collect(*this, nullptr);
}

}  // namespace game
