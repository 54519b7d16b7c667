#include "game/player/attacks/AlphaSkill.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/tier.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr int UnlockTier = 10;  // damage tier d10
constexpr float Duration = 3;
constexpr float Cooldown = 15;
constexpr float Tilt = -4.337f;  // degrees: the hero leans into the whirl

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (eng::GameObject* g = o.get(); g && g->active_self() != shown) g->set_active(shown);
}
}  // namespace

float AlphaSkill::enhancement = 0;

ENG_DESCRIBE(AlphaSkill) {
  using A = AlphaSkill;
  c.field("rb", &A::rb)
      .field("GrassHopper", &A::GrassHopper)
      .field("Knives", &A::Knives)
      .field("pushed", &A::pushed)
      .field("SkillButton", &A::SkillButton)
      .field("SkillButtonimg", &A::SkillButtonimg)
      .field("SkillButtonSame", &A::SkillButtonSame)
      .field("useallowed", &A::useallowed)
      .op("SkillOn", &A::SkillOn)
      .op("Stop", &A::Stop)
      .op("Refresh", &A::Refresh);
}

void AlphaSkill::awake() {
  enhancement = engine().prefs().get(keys::DamageTiers.key(UnlockTier), 0);
  if (enhancement == 1.f) useallowed = 1;
}

void AlphaSkill::start() {
  if (eng::Rigidbody2D* body = rb.get()) hero_ = body->object().get_component<PlatformerCharacter2D>();
}

void AlphaSkill::update() {
  if (useallowed != 1) {
    show(SkillButtonSame, false);
    return;
  }
  // The button belongs to the run: hidden on the opening menu and once the hero is gone.
  const PlatformerCharacter2D* hero = hero_.get();
  show(SkillButtonSame, hero && hero->StartRun);
  const bool ready = pushed == 0;
  if (pushed == 1 || ready) {
    if (eng::Button* b = SkillButton.get()) b->set_interactable(ready);
    show(SkillButtonimg, ready);
  }
}

void AlphaSkill::on_disable() {
  // The skill is gone with its object: its button goes too.
  if (!scene().tearing_down()) show(SkillButtonSame, false);
}

void AlphaSkill::SkillOn() {
  // Only the ready, unlocked skill starts; a second start would stack its timers.
  if (useallowed != 1 || pushed != 0) return;
  pushed = 1;
  if (eng::Rigidbody2D* body = rb.get()) body->set_constraints(eng::Constraints::none);
  tilt_hero();
  if (eng::GameObject* k = Knives.get()) k->set_active(true);
  invoke(calls::Stop, Duration);
}

void AlphaSkill::Stop() {
  if (eng::Rigidbody2D* body = rb.get()) body->set_constraints(eng::Constraints::freeze_rotation);
  tilt_hero();
  if (eng::GameObject* k = Knives.get()) k->set_active(false);
  invoke(calls::Refresh, Cooldown);
}

void AlphaSkill::Refresh() { pushed = 0; }

void AlphaSkill::tilt_hero() {
  // The controller's physics step stands the hero up again, so the lean shows between steps.
  if (eng::GameObject* hero = GrassHopper.get()) {
    hero->set_rotation(0);
    hero->set_rotation(hero->rotation() + Tilt);
  }
}

}  // namespace game
