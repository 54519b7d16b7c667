/*
 * Takes health from the hero on trigger contact, by the amount each weapon class passes to its
 * constructor.
 */
#include "game/combat/EnemyWeapon.hpp"

#include "engine/core/describe.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/contact.hpp"
#include "game/run/Damage.hpp"

namespace game {

ENG_DESCRIBE(KnifeDamage) {}
ENG_DESCRIBE(KnifeDamageStable) {}
ENG_DESCRIBE(ForkDamageStable) {}

void EnemyWeapon::on_trigger_enter(eng::Collider2D& other) {
  // A weapon with no EnemyHealth above it still hurts; only a holder without health left stops it.
  if (const EnemyHealth* holder = object().get_component_in_parent<EnemyHealth>(); holder && !holder->alive()) return;
  if (Damage* hero = on_contact<Damage>(other)) hero->ChangeHealth(-amount_);
}

}  // namespace game
