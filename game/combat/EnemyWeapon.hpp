#pragma once
// Weapons that enemies carry: each trigger contact that begins with anything that has the hero's
// health takes a fixed amount from it (no tag test, no cooldown). A weapon held by an enemy that
// has just been killed hurts no one.
//
// | weapon            | health taken |
// | KnifeDamage       | 10           |
// | KnifeDamageStable | 40           |
// | ForkDamageStable  | 30           |
#include "engine/core/component.hpp"

namespace game {

class EnemyWeapon : public eng::Component {
 public:
  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  explicit EnemyWeapon(float amount) : amount_(amount) {}

 private:
  float amount_;
};

class KnifeDamage final : public EnemyWeapon {
  ENG_COMPONENT(KnifeDamage)
 public:
  KnifeDamage() : EnemyWeapon(10) {}
};

class KnifeDamageStable final : public EnemyWeapon {
  ENG_COMPONENT(KnifeDamageStable)
 public:
  KnifeDamageStable() : EnemyWeapon(40) {}
};

class ForkDamageStable final : public EnemyWeapon {
  ENG_COMPONENT(ForkDamageStable)
 public:
  ForkDamageStable() : EnemyWeapon(30) {}
};

}  // namespace game
