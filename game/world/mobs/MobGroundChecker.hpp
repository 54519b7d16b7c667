#pragma once
// A mob's feet: whether ground lies under its ground-check point, for its animator.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class MobGroundChecker : public eng::Component {
  ENG_COMPONENT(MobGroundChecker)
 public:
  // 0.2 m at 12.5 units a metre.
  static constexpr float k_GroundedRadius = 2.5f;

  eng::Ref<eng::GameObject> m_GroundCheck;
  bool m_Grounded = false;
  eng::Ref<eng::Animator> m_Anim;
  eng::LayerMask m_WhatIsGround;

  void awake() override;
  void fixed_update() override;

 private:
  std::vector<eng::Collider2D*> hits_;
};

}  // namespace game
