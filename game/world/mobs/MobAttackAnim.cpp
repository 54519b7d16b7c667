/*
 * Keeps a mob's attack animation in step with its reach trigger: the enter and exit callbacks set
 * and clear attacking, and update copies that flag to the animator. The two concrete classes
 * differ only in the tag they watch for.
 */
#include "game/world/mobs/MobAttackAnim.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/animator.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
// The casts give the base's members the derived class's type, so both classes share one field
// list.
template <class T>
void describe_attack(eng::ClassBuilder<T>& c) {
  c.field("anim", static_cast<eng::Ref<eng::Animator> T::*>(&MobAttack::anim))
      .field("attacking", static_cast<bool T::*>(&MobAttack::attacking));
}
}  // namespace

ENG_DESCRIBE(MobAttackAnim) { describe_attack(c); }
ENG_DESCRIBE(MobAttackWhenControlled) { describe_attack(c); }

MobAttackAnim::MobAttackAnim() : MobAttack(tags::Player) {}
MobAttackWhenControlled::MobAttackWhenControlled() : MobAttack(tags::Enemy) {}

void MobAttack::update() {
  // The flag is sent each frame, so a change to attacking from outside the callbacks also reaches
  // the animator.
  if (eng::Animator* a = anim.get()) a->set_bool(anim::Attacking, attacking);
}

void MobAttack::on_trigger_enter(eng::Collider2D& other) {
  if (other.object().compare_tag(tag_)) attacking = true;
}

void MobAttack::on_trigger_exit(eng::Collider2D& other) {
  if (other.object().compare_tag(tag_)) attacking = false;
}

}  // namespace game
