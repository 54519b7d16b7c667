/*
 * Works out each hazard's damage once in awake and deals it on contact. A concrete class passes
 * its row of values and its own static to the base, which does the rest. The enter callbacks
 * compare the kind of contact with the row, and a match goes on to hurt, which takes damagefin
 * from the other object's health.
 */
#include "game/world/hazards/DamageHazard.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/tier_damage.hpp"
#include "game/run/Damage.hpp"

namespace game {

namespace {
using C = HazardContact;
// Every increment is the health-tier share of the class's default base damage.
constexpr DamageHazardValues cloud{15, 6, C::trigger, true};
constexpr DamageHazardValues cloud10{10, 4, C::trigger, true};
constexpr DamageHazardValues cloud_lvl2{40, 16, C::trigger, true};
constexpr DamageHazardValues cloud_lvl3{100, 40, C::trigger, true};
constexpr DamageHazardValues mud{99, health_tier_share * 99.f, C::trigger, true};
constexpr DamageHazardValues flies{40, 0, C::collision, true};  // increment from samedamage
// The zero increment is not read, because awake returns before it when tiers is false.
constexpr DamageHazardValues sky_cloud{1500, 0, C::trigger, false};

// The family's field table: enhancement, damage, [samedamage,] damagefin.
template <class T>
void describe_hazard(eng::ClassBuilder<T>& c) {
  // A pointer to a base member belongs to DamageHazard whatever T is; the cast makes it a member
  // pointer of the class being described.
  c.readonly("enhancement", static_cast<float (T::*)() const>(&DamageHazard::enhancement_value));
  c.field("damage", static_cast<float T::*>(&DamageHazard::damage));
  // Decided at compile time, so a class without samedamage still builds.
  if constexpr (requires { &T::samedamage; }) c.field("samedamage", &T::samedamage);
  c.field("damagefin", static_cast<float T::*>(&DamageHazard::damagefin));
}
}  // namespace

// One static per class: its instances share the value, other hazard classes do not see it.
float CloudDamage::enhancement = 0;
float CloudDamage10dmg::enhancement = 0;
float CloudDamagelvl2::enhancement = 0;
float CloudDamagelvl3::enhancement = 0;
float MudTouchDamage::enhancement = 0;
float FlyToxicDamage::enhancement = 0;
float SkyCloudDamage::enhancement = 0;

ENG_DESCRIBE(CloudDamage) { describe_hazard(c); }
ENG_DESCRIBE(CloudDamage10dmg) { describe_hazard(c); }
ENG_DESCRIBE(CloudDamagelvl2) { describe_hazard(c); }
ENG_DESCRIBE(CloudDamagelvl3) { describe_hazard(c); }
ENG_DESCRIBE(MudTouchDamage) { describe_hazard(c); }
ENG_DESCRIBE(FlyToxicDamage) { describe_hazard(c); }
ENG_DESCRIBE(SkyCloudDamage) { describe_hazard(c); }

CloudDamage::CloudDamage() : DamageHazard(cloud, enhancement) {}
CloudDamage10dmg::CloudDamage10dmg() : DamageHazard(cloud10, enhancement) {}
CloudDamagelvl2::CloudDamagelvl2() : DamageHazard(cloud_lvl2, enhancement) {}
CloudDamagelvl3::CloudDamagelvl3() : DamageHazard(cloud_lvl3, enhancement) {}
MudTouchDamage::MudTouchDamage() : DamageHazard(mud, enhancement) {}
FlyToxicDamage::FlyToxicDamage() : DamageHazard(flies, enhancement) {}
SkyCloudDamage::SkyCloudDamage() : DamageHazard(sky_cloud, enhancement) {}

// Called from awake, since a virtual call in the base constructor would not reach this override.
// The default samedamage gives 0.4 × 40 = 16 per tier.
float FlyToxicDamage::increment() const { return health_tier_share * samedamage; }

// Row and static are held by reference and must outlive the hazard.
DamageHazard::DamageHazard(const DamageHazardValues& values, float& enhancement)
    : damage(values.damage), values_(values), enhancement_(enhancement) {}

// Once, from the flags stored now: a purchase counts from the next run.
void DamageHazard::awake() {
  // damagefin starts at 0, so it has to be filled on this path too or contacts would cost nothing.
  if (!values_.tiers) {
    damagefin = damage;
    return;
  }
  const TierScaledDamage d = scale_by_tiers(engine().prefs(), damage, increment(), true);
  // The raised base replaces the old one, so running awake twice would add the tiers twice.
  damage = d.damage;
  damagefin = d.damagefin;
  // An empty last_flag keeps what an earlier instance wrote.
  if (d.last_flag) enhancement_ = *d.last_flag;
}

void DamageHazard::on_trigger_enter(eng::Collider2D& other) {
  if (values_.contact == HazardContact::trigger) hurt(other);
}

void DamageHazard::on_collision_enter(eng::Collider2D& other) {
  if (values_.contact == HazardContact::collision) hurt(other);
}

void DamageHazard::hurt(eng::Collider2D& other) const {
  if (Damage* health = other.object().get_component<Damage>()) health->ChangeHealth(-damagefin);
}

}  // namespace game
