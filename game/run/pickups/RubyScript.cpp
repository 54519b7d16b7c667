/*
 * A magnet field contact at a high enough level enables Magnited and leaves the ruby in play;
 * contact with an object carrying Damage then pays it into the run counter and removes it.
 */
#include "game/run/pickups/RubyScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/content.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/run/Damage.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"
#include "game/run/pickups/Magnited.hpp"
#include "game/run/pickups/collection.hpp"

namespace game {

namespace {
constexpr int AttractedFromLevel = 3;  // MagnetUpgrades from which the field draws rubies in
}

ENG_DESCRIBE(RubyScript) {
  c.field("Ruby", &RubyScript::Ruby, {0, eng::limits::value})
      .field("DestroyEffect", &RubyScript::DestroyEffect)
      .field("Magnited", &RubyScript::Magnited)
      .field("MagnetUpgrades", &RubyScript::MagnetUpgrades);
}

void RubyScript::awake() { MagnetUpgrades = engine().prefs().get<int>(keys::MagnetUpgrades, MagnetUpgrades); }

void RubyScript::on_trigger_enter(eng::Collider2D& other) {
  if (collected(*this)) return;
  if (is_magnet_field(other)) {
    if (MagnetUpgrades >= AttractedFromLevel && Magnited) Magnited->set_enabled(true);
    return;
  }
  if (!toucher_with<Damage>(other)) return;
  // SetRuby decides on the doubling: a Ruby of 1 adds 2 while the bonus is on at X2Upgrades 3,
  // otherwise 1. In a scene with no run counter the ruby is still removed but adds nothing.
  if (DistanceCalculator1* counter = find_run_counter(scene())) counter->SetRuby(Ruby);
  collect(*this, DestroyEffect);
}

}  // namespace game
