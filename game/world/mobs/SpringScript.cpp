#include "game/world/mobs/SpringScript.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/animator.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float normal_gravity = 80;
}

ENG_DESCRIBE(SpringScript) {
  c.field("Force", &SpringScript::Force)
      .field("anim", &SpringScript::anim)
      .field("OnTouchSound", &SpringScript::OnTouchSound);
}

void SpringScript::awake() { muted_ = engine().prefs().get<int>(keys::MuteSound, 0) == 1; }

void SpringScript::on_trigger_enter(eng::Collider2D& other) {
  auto* hero = other.object().get_component<PlatformerCharacter2D>();
  if (!hero || hero->Dead) return;
  hero->SlideAir = false;
  if (eng::Rigidbody2D* body = hero->m_Rigidbody2D.get()) body->set_gravity_scale(normal_gravity);
  hero->EnableDash();
  if (eng::Rigidbody2D* body = hero->m_Rigidbody2D.get()) {
    // Only the fall is stopped. On the ground the run's next step sets the speed anyway; a hero
    // landing on the spring from a jump has no run step in the air, and stopped dead it would drop
    // back onto the spring and be thrown straight up again and again.
    body->set_velocity({body->velocity().x, 0});
    body->add_impulse({0, Force});
  }
  if (eng::GameObject* on = hero->SlideEnabled.get()) on->set_active(true);
  if (eng::GameObject* off = hero->SlideDisabled.get()) off->set_active(false);
  if (eng::AudioSource* sound = OnTouchSound.get(); sound && !muted_) sound->play();
  if (eng::Animator* a = anim.get()) a->set_trigger(anim::Activate);
}

}  // namespace game
