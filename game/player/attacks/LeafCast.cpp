#include "game/player/attacks/LeafCast.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/render/animator.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float PressMemory = 0.05f;  // seconds a press of a cast button is remembered
}  // namespace

ENG_DESCRIBE(LeafCast) {
  using L = LeafCast;
  c.field("ProjectileCastButtonPushed", &L::ProjectileCastButtonPushed)
      .field("ProjectileCastAllow", &L::ProjectileCastAllow)
      .field("ProjectileCastAnim", &L::ProjectileCastAnim)
      .field("Grounded", &L::Grounded)
      .field("anim", &L::anim)
      .field("attackCd", &L::attackCd, eng::Range{0, 60})
      .field("LeavesSource", &L::LeavesSource)
      .op("AttackActivator", &L::AttackActivator)
      .op("ButtonFalse", &L::ButtonFalse)
      .op("AllowAttack", &L::AllowAttack);
}

void LeafCast::awake() {
  anim = object().get_component<eng::Animator>();
  LeavesSource.reset();
  if (eng::GameObject* sound = scene().find_any(names::JumpSound))
    LeavesSource = sound->get_component<eng::AudioSource>();
  find_hero();
}

void LeafCast::start() {
  if (!hero_) find_hero();  // the hero may come later in the scene than the cast
}

void LeafCast::on_disable() {
  // A cast that is gone (its hero removed or put away) leaves no button that does nothing.
  if (scene().tearing_down()) return;
  show_button(button(), false);
}

void LeafCast::find_hero() {
  if (eng::GameObject* h = scene().find_any(names::Character)) hero_ = h->get_component<PlatformerCharacter2D>();
}

PlatformerCharacter2D* LeafCast::hero() const { return hero_.get(); }

void LeafCast::AttackActivator() {
  ProjectileCastButtonPushed = true;
  invoke(calls::ButtonFalse, PressMemory);
}

void LeafCast::ButtonFalse() { ProjectileCastButtonPushed = false; }

void LeafCast::AllowAttack() {
  ProjectileCastAllow = true;
  ProjectileCastAnim = false;
  // A trigger the animator could not take (the hero was sliding) would play a stale cast later.
  if (anim && !trigger_.empty()) anim->reset_trigger(trigger_);
}

void LeafCast::begin_cast(float spawn_delay, std::string_view trigger) {
  ProjectileCastAllow = false;
  ProjectileCastAnim = true;
  invoke(calls::AttackSpawn, spawn_delay);
  invoke(calls::AllowAttack, attackCd);
  if (LeavesSource) LeavesSource->play();
  trigger_ = trigger;
  if (anim) anim->set_trigger(trigger);
}

void LeafCast::spawn(const eng::Template* t, const eng::Ref<eng::GameObject>& at) {
  if (t && at) scene().try_instantiate(*t, at->position(), 0);
}

void LeafCast::show_button(const eng::Ref<eng::GameObject>& button, bool shown_while_running) {
  const PlatformerCharacter2D* h = hero();
  // Before the start button, without a hero or once it is dead there is nothing to cast with (a
  // hero falling dead into a pit is in the air, and would bring the air leaf's button back).
  const bool shown = shown_while_running && h && h->StartRun && !h->Dead;
  if (eng::GameObject* b = button.get(); b && b->active_self() != shown) b->set_active(shown);
}

}  // namespace game
