/*
 * Turns a hero contact into a flag and a zeroed timer on the run counter. DistanceCalculator1
 * counts the time in its own update and clears the flag itself, so the bonus does not need this
 * object, which is removed at once.
 */
#include "game/run/pickups/X2Bonus.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/Magnited.hpp"
#include "game/run/pickups/collection.hpp"

namespace game {

namespace {
constexpr int AttractedFromLevel = 4;  // MagnetUpgrades from which the field draws bonuses in
}

ENG_DESCRIBE(X2Bonus) {
  c.field("DistanceCalculator1", &X2Bonus::DistanceCalculator1)
      .field("Magnited", &X2Bonus::Magnited)
      .field("MagnetUpgrades", &X2Bonus::MagnetUpgrades);
}

void X2Bonus::awake() { MagnetUpgrades = engine().prefs().get<int>(keys::MagnetUpgrades, MagnetUpgrades); }

void X2Bonus::on_trigger_enter(eng::Collider2D& other) {
  if (collected(*this)) return;
  if (is_magnet_field(other)) {
    if (MagnetUpgrades >= AttractedFromLevel && Magnited) Magnited->set_enabled(true);
    return;
  }
  if (!toucher_with<Damage>(other)) return;
  DistanceCalculator1 = find_run_counter(scene());
  if (DistanceCalculator1) {
    DistanceCalculator1->X2Bonus = true;
    // Taken 8 s into a 10 s bonus, it leaves 10 s to run, not 12.
    DistanceCalculator1->X2Timer = 0;  // a second bonus gives the full time from now
  }
  // Reached without a run counter too: the pick-up is then used up with no bonus started.
  collect(*this, nullptr);
}

}  // namespace game
