/*
 * Moves a character against the input axis. awake finds the parts and works out the speed;
 * fixed_update then refreshes m_Grounded and the animator each physics step, and Move, called from
 * outside with the axis and buttons, acts on that result. The animator is also read back: its
 * Crouch and Ground flags decide whether the character may stand up or jump.
 */
#include "game/combat/MirrorCharacter2D.hpp"

#include <cmath>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/animator.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float UnitsPerMetre = 12.5f;
// The minus sign is what reverses the run. The tier step is negative too, so a tier makes the
// character faster, not slower.
constexpr float BaseSpeed = -10 * UnitsPerMetre;
constexpr float SpeedPerTier = -0.5f * UnitsPerMetre;
constexpr float GroundedRadius = 0.2f * UnitsPerMetre;
constexpr float CeilingRadius = 0.01f * UnitsPerMetre;
}  // namespace

float MirrorCharacter2D::enhancement = 0;

ENG_DESCRIBE(MirrorCharacter2D) {
  using M = MirrorCharacter2D;
  c.readonly("enhancement", &M::enhancement_value)
      .field("m_MaxSpeed", &M::m_MaxSpeed)
      .field("m_JumpForce", &M::m_JumpForce)
      .field("m_CrouchSpeed", &M::m_CrouchSpeed)
      .field("m_AirControl", &M::m_AirControl)
      .field("m_WhatIsGround", &M::m_WhatIsGround)
      .field("m_GroundCheck", &M::m_GroundCheck)
      .field("m_Grounded", &M::m_Grounded)
      .field("m_CeilingCheck", &M::m_CeilingCheck)
      .field("m_Anim", &M::m_Anim)
      .field("m_Rigidbody2D", &M::m_Rigidbody2D)
      .field("m_FacingRight", &M::m_FacingRight);
}

void MirrorCharacter2D::awake() {
  m_GroundCheck = object().find_child("GroundCheck");
  m_CeilingCheck = object().find_child("CeilingCheck");
  m_Anim = object().get_component<eng::Animator>();
  m_Rigidbody2D = object().get_component<eng::Rigidbody2D>();
  const eng::PrefStore& prefs = engine().prefs();
  // Starts from the base whatever the field held. Two bought tiers give -125 - 2 × 6.25 = -137.5,
  // so a full push right runs left at 137.5 units/s.
  m_MaxSpeed = BaseSpeed;
  for (int n = 1; n <= keys::TiersPerFamily; ++n) {
    const eng::FloatKey key = keys::SpeedTiers.key(n);
    enhancement = prefs.get(key, 0);
    if (tier_bought(prefs, key)) m_MaxSpeed += SpeedPerTier;
  }
}

// True when a collider in the m_WhatIsGround layers lies within radius of the check object; false
// when that object is unset. With skip_own, colliders carried by this object's own body do not
// count, so the character cannot stand on itself. hits_ is a member so that its storage is reused
// between steps.
bool MirrorCharacter2D::touches(const eng::Ref<eng::GameObject>& check, float radius, bool skip_own) {
  const eng::GameObject* at = check.get();
  if (!at) return false;
  scene().physics().overlap_circle(at->position(), radius, m_WhatIsGround, hits_);
  for (const eng::Collider2D* hit : hits_) {
    const eng::Rigidbody2D* body = hit->attached_body();
    const eng::GameObject& owner = body ? body->object() : hit->object();
    if (!skip_own || &owner != &object()) return true;
  }
  return false;
}

void MirrorCharacter2D::fixed_update() {
  m_Grounded = touches(m_GroundCheck, GroundedRadius, true);
  if (eng::Animator* anim = m_Anim.get()) {
    anim->set_bool(anim::Ground, m_Grounded);
    if (const eng::Rigidbody2D* body = m_Rigidbody2D.get()) anim->set_float(anim::vSpeed, body->velocity().y);
  }
}

void MirrorCharacter2D::Move(float move, bool crouch, bool jump) {
  eng::Animator* anim = m_Anim.get();
  // Under a ceiling a crouching character stays crouched.
  if (!crouch && anim && anim->get_bool(anim::Crouch)) crouch = touches(m_CeilingCheck, CeilingRadius, false);
  if (anim) anim->set_bool(anim::Crouch, crouch);
  eng::Rigidbody2D* body = m_Rigidbody2D.get();
  // In the air without m_AirControl the whole block is skipped: the body keeps its horizontal
  // velocity and the character does not turn.
  if (m_Grounded || m_AirControl) {
    // Scaled before both uses below: a full push while crouching gives the animator 0.36 and the
    // body 0.36 × -125 = -45 units/s at base speed.
    if (crouch) move *= m_CrouchSpeed;
    if (anim) anim->set_float(anim::Speed, std::fabs(move));
    if (body) body->set_velocity({move * m_MaxSpeed, body->velocity().y});
    if ((move > 0 && !m_FacingRight) || (move < 0 && m_FacingRight)) Flip();
  }
  // Needs an animator whose Ground flag is set as well as m_Grounded. Both are cleared at once, so
  // another Move before the next ground test cannot add the force twice.
  if (m_Grounded && jump && anim && anim->get_bool(anim::Ground)) {
    m_Grounded = false;
    anim->set_bool(anim::Ground, false);
    if (body) body->add_force({0, m_JumpForce});
  }
}

// Mirrors the object by the sign of its x scale, keeping the size; children are mirrored with it.
void MirrorCharacter2D::Flip() {
  m_FacingRight = !m_FacingRight;
  eng::Vec2 s = object().local_scale();
  s.x = -s.x;
  object().set_local_scale(s);
}

}  // namespace game
