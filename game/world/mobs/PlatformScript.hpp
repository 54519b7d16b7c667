#pragma once
// One-way and pass-through platforms. Each sits on a trigger under (and through) the platform: a
// body coming up from below switches the solid collider off and passes; landing on top, it never
// reaches the trigger and stands.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Collider2D;
}

namespace game {

// Lets the hero (anything with health) through while it is in the trigger.
class PlatformScript : public eng::Component {
  ENG_COMPONENT(PlatformScript)
 public:
  eng::Ref<eng::Collider2D> col;

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;
};

// Opens both its colliders for the hero; any contact that ends closes them 0.2 s later.
class PassThrought : public eng::Component {
  ENG_COMPONENT(PassThrought)
 public:
  eng::Ref<eng::Collider2D> col;
  eng::Ref<eng::Collider2D> colEnemy;

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;
  void EnableCollider();  // invoked by name
};

// Opens for enemies; any contact that ends closes it 0.2 s later.
class PassThroughtForEnemies : public eng::Component {
  ENG_COMPONENT(PassThroughtForEnemies)
 public:
  eng::Ref<eng::Collider2D> col;

  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;
  void EnableCollider();  // invoked by name
};

}  // namespace game
