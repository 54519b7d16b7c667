#pragma once
// The hazards that hurt on touch: storm clouds, mud, toxic flies and the sky cloud. They differ
// only in numbers (base damage, what a bought health tier adds, the contact that hurts, whether
// tiers count at all), so one base does the work and each class is a row of values.
//
// At creation each computes `damagefin` from the tier flags stored then; every new contact with
// an object that has health deals all of it again. There is no tag test and no cooldown.
#include "engine/core/component.hpp"

namespace game {

enum class HazardContact { trigger, collision };

struct DamageHazardValues {
  float damage;     // the class's default base damage
  float increment;  // added per bought health tier
  HazardContact contact;
  bool tiers;  // false: neither health nor resist tiers change the damage
};

class DamageHazard : public eng::Component {
 public:
  float damage;         // base damage; the health tiers raise it in place at creation
  float damagefin = 0;  // dealt on each contact

  // The class-wide scratch value: the last tier flag any hazard of this class read.
  float enhancement_value() const { return enhancement_; }

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
  void on_collision_enter(eng::Collider2D& other) override;

 protected:
  DamageHazard(const DamageHazardValues& values, float& enhancement);
  virtual float increment() const { return values_.increment; }

 private:
  void hurt(eng::Collider2D& other) const;

  const DamageHazardValues& values_;
  float& enhancement_;
};

// Trigger contact: 15 base, +6 per health tier.
class CloudDamage final : public DamageHazard {
  ENG_COMPONENT(CloudDamage)
 public:
  static float enhancement;
  CloudDamage();
};

// Trigger contact: 10 base, +4 per health tier.
class CloudDamage10dmg final : public DamageHazard {
  ENG_COMPONENT(CloudDamage10dmg)
 public:
  static float enhancement;
  CloudDamage10dmg();
};

// Trigger contact: 40 base, +16 per health tier.
class CloudDamagelvl2 final : public DamageHazard {
  ENG_COMPONENT(CloudDamagelvl2)
 public:
  static float enhancement;
  CloudDamagelvl2();
};

// Trigger contact: 100 base, +40 per health tier.
class CloudDamagelvl3 final : public DamageHazard {
  ENG_COMPONENT(CloudDamagelvl3)
 public:
  static float enhancement;
  CloudDamagelvl3();
};

// Trigger contact: 99 base, +0.4 × 99 per health tier.
class MudTouchDamage final : public DamageHazard {
  ENG_COMPONENT(MudTouchDamage)
 public:
  static float enhancement;
  MudTouchDamage();
};

// Collision contact (the swarm is solid): 40 base, +0.4 × samedamage per health tier.
class FlyToxicDamage final : public DamageHazard {
  ENG_COMPONENT(FlyToxicDamage)
 public:
  static float enhancement;
  float samedamage = 40;
  FlyToxicDamage();

 protected:
  float increment() const override;
};

// Trigger contact: 1500, whatever tiers were bought.
class SkyCloudDamage final : public DamageHazard {
  ENG_COMPONENT(SkyCloudDamage)
 public:
  static float enhancement;
  SkyCloudDamage();
};

}  // namespace game
