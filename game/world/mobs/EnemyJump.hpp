#pragma once
// Mobs that hop: `EnemyJump` bounces off every platform it lands in; the jump triggers give the
// mob they belong to a shove up when something of the right tag walks into them.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
class Rigidbody2D;
}  // namespace eng

namespace game {

class EnemyJump : public eng::Component {
  ENG_COMPONENT(EnemyJump)
 public:
  eng::Ref<eng::Rigidbody2D> eBody;

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;
};

// The family: the same shove, for contacts of one tag each.
class JumpTrigger : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> rb;  // the mob's body
  float force = 4375;             // 350 in metres at 12.5 units a metre, pushed over one physics step
  eng::Ref<eng::AudioSource> JumpSound;

  void awake() override;
  void on_trigger_enter(eng::Collider2D& other) override;

 protected:
  explicit JumpTrigger(std::string_view tag) : tag_(tag) {}

 private:
  std::string_view tag_;
};

// Shoves its mob up when an untagged object (a rock, another mob) comes in.
class JumpTriggerForEnemy final : public JumpTrigger {
  ENG_COMPONENT(JumpTriggerForEnemy)
 public:
  JumpTriggerForEnemy();
};

// Shoves its mob up when the hero comes in.
class JumpTriggerForEnemyOnPlayer final : public JumpTrigger {
  ENG_COMPONENT(JumpTriggerForEnemyOnPlayer)
 public:
  JumpTriggerForEnemyOnPlayer();
};

}  // namespace game
