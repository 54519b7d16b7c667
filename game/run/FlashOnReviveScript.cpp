/*
 * Replays a flash whenever its object is enabled, then switches the object off after flash_time,
 * leaving it ready to be enabled again.
 */
#include "game/run/FlashOnReviveScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/render/animator.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr float flash_time = 1.f;
}

ENG_DESCRIBE(FlashOnReviveScript) {
  c.field("anim", &FlashOnReviveScript::anim);
  c.op("DisableFlash", &FlashOnReviveScript::DisableFlash);
}

void FlashOnReviveScript::on_enable() {
  if (!looked_up_) {
    // Looked up on the first showing only, replacing whatever the field held.
    anim = object().get_component<eng::Animator>();
    looked_up_ = true;
  }
  if (eng::Animator* a = anim.get()) a->restart();
  invoke(calls::DisableFlash, flash_time);
}

void FlashOnReviveScript::DisableFlash() { object().set_active(false); }

}  // namespace game
