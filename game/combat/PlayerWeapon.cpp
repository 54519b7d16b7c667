/*
 * Turns a weapon's contact into damage. Each handler passes its contact to hit with the enemy type
 * it hurts and a shield rule. There on_contact finds the enemy and weapon_hit sends it one health
 * change after another, by the tier flags in the save. The weapons share no state: each class has
 * its own static, overwritten after the changes are applied.
 */
#include "game/combat/PlayerWeapon.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "game/combat/Enemy1.hpp"
#include "game/combat/Enemylvl2.hpp"
#include "game/combat/Enemylvl3.hpp"
#include "game/combat/GrDamage.hpp"
#include "game/combat/contact.hpp"
#include "game/combat/weapon_hit.hpp"

namespace game {

namespace {
enum class Shield { ignored, stops };

template <class Enemy>
void hit(const eng::Component& weapon, const eng::Collider2D& other, float& enhancement, Shield shield) {
  Enemy* enemy = on_contact<Enemy>(other);
  if (!enemy) return;
  // An enemy type without the ShieldedChaser base need not have shieldactive, so the test must
  // drop out at compile time. A blocked hit ends before weapon_hit, so it skips even the opening
  // change of 0.
  if constexpr (std::is_base_of_v<ShieldedChaser, Enemy>)
    if (shield == Shield::stops && enemy->shieldactive != 0) return;
  weapon_hit(weapon.engine().prefs(), enhancement, [enemy](float amount) {
    // GrDamage takes the amount as a float. The others take whole points, and the cast cuts toward
    // zero: −4 stays −4, but −4.5 would also become −4.
    if constexpr (std::is_same_v<Enemy, GrDamage>)
      enemy->ChangeHealth(amount);
    else
      enemy->ChangeHealth(static_cast<int>(amount));
  });
}
}  // namespace

float GrassWeapon::enhancement = 0;
float GrassWeaponKnife::enhancement = 0;
float DamageLvl2::enhancement = 0;
float GrassWeaponShield::enhancement = 0;
float DamageLvl3::enhancement = 0;
float CopyDamage::enhancement = 0;

ENG_DESCRIBE(GrassWeapon) {}
ENG_DESCRIBE(GrassWeaponKnife) {}
ENG_DESCRIBE(DamageLvl2) {}
ENG_DESCRIBE(GrassWeaponShield) {}
ENG_DESCRIBE(DamageLvl3) {}
ENG_DESCRIBE(CopyDamage) {}

void GrassWeapon::on_trigger_enter(eng::Collider2D& other) { hit<Enemy1>(*this, other, enhancement, Shield::ignored); }
void GrassWeaponKnife::on_trigger_enter(eng::Collider2D& other) {
  hit<Enemylvl2>(*this, other, enhancement, Shield::stops);
}
void DamageLvl2::on_collision_enter(eng::Collider2D& other) {
  hit<Enemylvl2>(*this, other, enhancement, Shield::stops);
}
void GrassWeaponShield::on_trigger_enter(eng::Collider2D& other) {
  hit<Enemylvl3>(*this, other, enhancement, Shield::ignored);
}
void DamageLvl3::on_collision_enter(eng::Collider2D& other) {
  hit<Enemylvl3>(*this, other, enhancement, Shield::ignored);
}
void CopyDamage::on_collision_enter(eng::Collider2D& other) {
  hit<GrDamage>(*this, other, enhancement, Shield::ignored);
}

}  // namespace game
