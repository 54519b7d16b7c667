#pragma once
// A second character controller that runs against the hero's input: with the axis pushed right it
// runs left, and it faces the way it moves. Its speed follows the bought speed tiers, read once at
// creation: 10 original metres a second plus 0.5 per tier.
//
// In world units (12.5 per original metre, the factor of the hero's own run speed): 125 units/s
// plus 6.25 per tier, a jump force of 750 × 12.5, a ground-test radius of 0.2 × 12.5 and a
// ceiling-test radius of 0.01 × 12.5.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class MirrorCharacter2D final : public eng::Component {
  ENG_COMPONENT(MirrorCharacter2D)
 public:
  static float enhancement;  // the last tier flag any mirror controller read
  float enhancement_value() const { return enhancement; }

  float m_MaxSpeed = 0;  // per unit of axis; negative: against the axis
  float m_JumpForce = 750 * 12.5f;
  float m_CrouchSpeed = 0.36f;  // axis factor while crouching
  bool m_AirControl = false;
  eng::LayerMask m_WhatIsGround;
  eng::Ref<eng::GameObject> m_GroundCheck;
  bool m_Grounded = false;
  eng::Ref<eng::GameObject> m_CeilingCheck;
  eng::Ref<eng::Animator> m_Anim;
  eng::Ref<eng::Rigidbody2D> m_Rigidbody2D;
  bool m_FacingRight = true;

  void Move(float move, bool crouch, bool jump);

  void awake() override;
  void fixed_update() override;

 private:
  bool touches(const eng::Ref<eng::GameObject>& check, float radius, bool skip_own);
  void Flip();
  std::vector<eng::Collider2D*> hits_;
};

}  // namespace game
