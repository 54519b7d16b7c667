/*
 * Tells two kinds of contact apart: the magnet field can only switch on the leaf's Magnited, which
 * then flies it to the hero, while contact with the hero gives the charge and removes the leaf.
 * The upgrade levels are read once in awake, so a level saved later does not change a leaf that
 * already exists.
 */
#include "game/run/pickups/LeafScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/content.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/Magnited.hpp"
#include "game/run/pickups/collection.hpp"

namespace game {

namespace {
constexpr int AttractedFromLevel = 4;  // MagnetUpgrades from which the field draws leaves in
constexpr int ExplodesFromLevel = 6;   // LeafUpgrades from which a leaf bursts
}  // namespace

ENG_DESCRIBE(LeafScript) {
  c.field("Magnited", &LeafScript::Magnited)
      .field("MagnetUpgrades", &LeafScript::MagnetUpgrades)
      .field("LeafUpgrades", &LeafScript::LeafUpgrades)
      .field("DestroyEffect", &LeafScript::DestroyEffect)
      .field("LeafExplosion", &LeafScript::LeafExplosion);
}

void LeafScript::awake() {
  const eng::PrefStore& prefs = engine().prefs();
  MagnetUpgrades = prefs.get<int>(keys::MagnetUpgrades, MagnetUpgrades);
  LeafUpgrades = prefs.get<int>(keys::LeafUpgrades, LeafUpgrades);
}

void LeafScript::on_trigger_enter(eng::Collider2D& other) {
  // Without this, a second contact before the removal would give another charge for the same leaf.
  if (collected(*this)) return;
  if (is_magnet_field(other)) {
    if (MagnetUpgrades >= AttractedFromLevel && Magnited) Magnited->set_enabled(true);
    // Returns at every level: below magnet level 4 the leaf stays where it is until the hero
    // reaches it.
    return;
  }
  auto* hero = toucher_with<PlatformerCharacter2D>(other);
  if (!hero) return;
  hero->RegenOneLeaf();
  if (LeafUpgrades >= ExplodesFromLevel && LeafExplosion) scene().try_instantiate(*LeafExplosion, object().position());
  collect(*this, DestroyEffect);
}

}  // namespace game
