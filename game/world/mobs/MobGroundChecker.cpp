/*
 * Works out on each physics step whether a mob stands on ground and tells its animator. awake
 * finds the check point among the mob's children and the animator on the mob itself; fixed_update
 * then looks for colliders around that point.
 */
#include "game/world/mobs/MobGroundChecker.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(MobGroundChecker) {
  c.field("m_GroundCheck", &MobGroundChecker::m_GroundCheck)
      .field("m_Grounded", &MobGroundChecker::m_Grounded)
      .field("m_Anim", &MobGroundChecker::m_Anim)
      .field("m_WhatIsGround", &MobGroundChecker::m_WhatIsGround);
}

void MobGroundChecker::awake() {
  m_GroundCheck = object().find_child(names::GroundCheck);
  m_Anim = object().get_component<eng::Animator>();
}

void MobGroundChecker::fixed_update() {
  // Starting from false means a mob without a check point, or with no hit but its own colliders,
  // counts as airborne.
  m_Grounded = false;
  if (const eng::GameObject* check = m_GroundCheck.get()) {
    // The results go into a member vector, so its storage can be reused from step to step.
    scene().physics().overlap_circle(check->position(), k_GroundedRadius, m_WhatIsGround, hits_);
    for (const eng::Collider2D* hit : hits_) {
      // The mob's own colliders, on itself or on the children its body carries, do not count.
      const eng::Rigidbody2D* body = hit->attached_body();
      const eng::GameObject& owner = body ? body->object() : hit->object();
      // Both tests are needed: the first rules out colliders carried by the mob's body, the second
      // one that sits on the mob but belongs to another body.
      if (&owner != &object() && &hit->object() != &object()) {
        m_Grounded = true;
        break;
      }
    }
  }
  if (eng::Animator* a = m_Anim.get()) a->set_bool(anim::Ground, m_Grounded);
}

}  // namespace game
