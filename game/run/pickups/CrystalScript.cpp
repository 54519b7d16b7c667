/*
 * Sorts each contact of a crystal: the magnet field only switches on its follower, whatever the
 * magnet level, while an object carrying Damage gets the crystal paid into the run counter and the
 * pick-up removed.
 */
#include "game/run/pickups/CrystalScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/data/content.hpp"
#include "game/run/Damage.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/Magnited.hpp"
#include "game/run/pickups/collection.hpp"

namespace game {

ENG_DESCRIBE(CrystalScript) {
  c.field("Crystal", &CrystalScript::Crystal, {0, eng::limits::value})
      .field("DestroyEffect", &CrystalScript::DestroyEffect)
      .field("Madnited", &CrystalScript::Madnited);
}

void CrystalScript::on_trigger_enter(eng::Collider2D& other) {
  if (collected(*this)) return;
  if (is_magnet_field(other)) {
    if (Madnited) Madnited->set_enabled(true);
    return;
  }
  if (!toucher_with<Damage>(other)) return;
  // Pass the plain amount, since SetCrystal itself doubles it during the bonus.
  if (DistanceCalculator1* counter = find_run_counter(scene())) counter->SetCrystal(Crystal);
  collect(*this, DestroyEffect);
}

}  // namespace game
