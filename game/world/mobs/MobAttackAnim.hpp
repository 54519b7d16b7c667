#pragma once
// A mob's attack pose: it strikes while something of the right tag is inside its reach trigger.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
}

namespace game {

class MobAttack : public eng::Component {
 public:
  eng::Ref<eng::Animator> anim;
  bool attacking = false;

  void update() override;
  void on_trigger_enter(eng::Collider2D& other) override;
  void on_trigger_exit(eng::Collider2D& other) override;

 protected:
  explicit MobAttack(std::string_view tag) : tag_(tag) {}

 private:
  std::string_view tag_;
};

// Strikes at the hero.
class MobAttackAnim final : public MobAttack {
  ENG_COMPONENT(MobAttackAnim)
 public:
  MobAttackAnim();
};

// Strikes at enemies (a mob on the hero's side).
class MobAttackWhenControlled final : public MobAttack {
  ENG_COMPONENT(MobAttackWhenControlled)
 public:
  MobAttackWhenControlled();
};

}  // namespace game
