/*
 * Gives the hero's copy its health on top of the rules in EnemyHealth. awake turns the stored tier
 * flags into health and regeneration; after that update runs the shared tick and death check, and
 * contacts arrive through EnemyHealth::on_collision_enter, which calls hurt only while the copy is
 * alive. The static enhancement is shared by all copies and overwritten by each flag read in
 * awake.
 */
#include "game/combat/GrDamage.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/template.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/slider.hpp"
#include "game/combat/enemy_fields.hpp"
#include "game/combat/weapon_hit.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/run/Damage.hpp"

namespace game {

namespace {
constexpr float BaseHealth = 100;
constexpr float HealthPerTier = 40;
constexpr float RegenPerTier = 0.12f;
}  // namespace

float GrDamage::enhancement = 0;

ENG_DESCRIBE(GrDamage) {
  c.field("healthBar1", as<GrDamage>(&EnemyHealth::healthBar1))
      .field("Grasshopper", &GrDamage::Grasshopper)
      .field("healthFill", as<GrDamage>(&EnemyHealth::healthFill))
      .field("timer", as<GrDamage>(&EnemyHealth::timer))
      .field("regenRate", as<GrDamage>(&EnemyHealth::regenRate), NotNegative)
      .field("currenthealth", as<GrDamage>(&EnemyHealth::currenthealth), NotNegative)
      .field("maxhealth", as<GrDamage>(&EnemyHealth::maxhealth), NotNegative)
      .field("deathEffect", as<GrDamage>(&EnemyHealth::deathEffect))
      .field("hitSound", as<GrDamage>(&EnemyHealth::hitSound));
}

// Once, from the flags stored now: a purchase counts from the next run.
void GrDamage::awake() {
  const eng::PrefStore& prefs = engine().prefs();
  // Whatever the two fields held before is replaced here. With two health tiers bought the copy
  // ends at 100 + 2 × 40 = 180 of 180.
  currenthealth = maxhealth = BaseHealth;
  for (int n = 1; n <= keys::TiersPerFamily; ++n) {
    const eng::FloatKey key = keys::HealthTiers.key(n);
    enhancement = prefs.get(key, 0);
    if (tier_bought(prefs, key)) {
      currenthealth += HealthPerTier;
      maxhealth += HealthPerTier;
    }
  }
  for (int n = 1; n <= keys::TiersPerFamily; ++n) {
    const eng::FloatKey key = keys::HealthRegenTiers.key(n);
    enhancement = prefs.get(key, 0);
    // Adds to the value regenRate already holds, unlike health: from the default 0.3, two tiers
    // give 0.54 per tick.
    if (tier_bought(prefs, key)) regenRate += RegenPerTier;
  }
}

// tick regenerates only above 0 health, so a copy brought down to 0 is still at exactly 0 when
// die_at_zero tests for it.
void GrDamage::update() {
  tick(time().frame_delta);
  die_at_zero();
}

void GrDamage::on_death() {
  eng::GameObject* copy = Grasshopper.get();
  (copy ? *copy : object()).set_active(false);  // without its object set, the copy is this one
}

void GrDamage::hurt(Damage& hero) {
  weapon_hit(engine().prefs(), enhancement, [&hero](float amount) { hero.ChangeHealth(amount); });
}

}  // namespace game
