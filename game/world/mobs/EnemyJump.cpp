/*
 * Gives mobs their upward push, in two ways. EnemyJump resets its own body's velocity and applies
 * one fixed impulse on touching a platform, while the JumpTrigger family adds a settable force to
 * a linked body and plays a sound. The two derived triggers differ only in the tag they hand to
 * the base class.
 */
#include "game/world/mobs/EnemyJump.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
// 1522 in metres at 12.5 units a metre.
constexpr eng::Vec2 bounce{0, 1522 * 12.5f};

// A pointer to a JumpTrigger member has the base's type, so each is cast to a member of T; this
// lets both triggers list their fields once.
template <class T>
void describe_jump_trigger(eng::ClassBuilder<T>& c) {
  c.field("rb", static_cast<eng::Ref<eng::Rigidbody2D> T::*>(&JumpTrigger::rb))
      .field("force", static_cast<float T::*>(&JumpTrigger::force))
      .field("JumpSound", static_cast<eng::Ref<eng::AudioSource> T::*>(&JumpTrigger::JumpSound));
}
}  // namespace

ENG_DESCRIBE(EnemyJump) { c.field("eBody", &EnemyJump::eBody); }
ENG_DESCRIBE(JumpTriggerForEnemy) { describe_jump_trigger(c); }
ENG_DESCRIBE(JumpTriggerForEnemyOnPlayer) { describe_jump_trigger(c); }

void EnemyJump::awake() { eBody = object().get_component<eng::Rigidbody2D>(); }

void EnemyJump::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Platform)) return;
  if (eng::Rigidbody2D* body = eBody.get()) {
    // Clearing the velocity first makes each bounce equal, however fast the mob was falling;
    // otherwise the fall would use up part of the 1522 * 12.5 = 19025 impulse.
    body->set_velocity({0, 0});
    body->add_impulse(bounce);
  }
}

// The base keeps only a view of the tag, so the text passed here must outlive the component.
JumpTriggerForEnemy::JumpTriggerForEnemy() : JumpTrigger(tags::Untagged) {}
JumpTriggerForEnemyOnPlayer::JumpTriggerForEnemyOnPlayer() : JumpTrigger(tags::Player) {}

void JumpTrigger::awake() {
  if (eng::GameObject* sound = scene().find_any(names::JumpSound)) JumpSound = sound->get_component<eng::AudioSource>();
}

void JumpTrigger::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tag_)) return;
  // Body and sound are checked separately, so a trigger missing one still does the other.
  if (eng::Rigidbody2D* body = rb.get()) body->add_force({0, force});
  if (eng::AudioSource* sound = JumpSound.get()) sound->play();
}

}  // namespace game
