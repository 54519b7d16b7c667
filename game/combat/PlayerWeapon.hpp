#pragma once
// The components on the hero's attack objects (leaves, fireball, knives, explosions) that hurt
// enemies. They differ only in which contact counts, which enemy they look for on the other
// object and whether that enemy's shield stops them; every hit takes 4 health per damage tier
// bought (none with no tier bought). Objects without that enemy are ignored.
//
// | weapon            | contact   | enemy     | stopped by a raised shield |
// | GrassWeapon       | trigger   | Enemy1    | -                          |
// | GrassWeaponKnife  | trigger   | Enemylvl2 | yes                        |
// | DamageLvl2        | collision | Enemylvl2 | yes                        |
// | GrassWeaponShield | trigger   | Enemylvl3 | no                         |
// | DamageLvl3        | collision | Enemylvl3 | no                         |
// | CopyDamage        | collision | GrDamage  | -                          |
#include "engine/core/component.hpp"

namespace game {

class GrassWeapon final : public eng::Component {
  ENG_COMPONENT(GrassWeapon)
 public:
  static float enhancement;  // the last tier flag read by any weapon of this class
  void on_trigger_enter(eng::Collider2D& other) override;
};

class GrassWeaponKnife final : public eng::Component {
  ENG_COMPONENT(GrassWeaponKnife)
 public:
  static float enhancement;
  void on_trigger_enter(eng::Collider2D& other) override;
};

class DamageLvl2 final : public eng::Component {
  ENG_COMPONENT(DamageLvl2)
 public:
  static float enhancement;
  void on_collision_enter(eng::Collider2D& other) override;
};

class GrassWeaponShield final : public eng::Component {
  ENG_COMPONENT(GrassWeaponShield)
 public:
  static float enhancement;
  void on_trigger_enter(eng::Collider2D& other) override;
};

class DamageLvl3 final : public eng::Component {
  ENG_COMPONENT(DamageLvl3)
 public:
  static float enhancement;
  void on_collision_enter(eng::Collider2D& other) override;
};

class CopyDamage final : public eng::Component {
  ENG_COMPONENT(CopyDamage)
 public:
  static float enhancement;
  void on_collision_enter(eng::Collider2D& other) override;
};

}  // namespace game
