/*
 * Runs a pop-up's opening and closing as timed halves: on_enable and Close each lock the button,
 * set a trigger and schedule the call that ends the animation, EnableButton or Disable. closing_
 * is true from Close until Disable or a reopening, and open_pop_up reads it to tell a shrinking
 * window from an open one.
 */
#include "game/shops/navigation/PopUpWindowScript.hpp"

#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(PopUpWindowScript) {
  c.field("anim", &PopUpWindowScript::anim)
      .field("CloseButton", &PopUpWindowScript::CloseButton)
      .op("Close", &PopUpWindowScript::Close)
      .op("EnableButton", &PopUpWindowScript::EnableButton)
      .op("Disable", &PopUpWindowScript::Disable);
}

namespace {
void lock(const eng::Ref<eng::Button>& b, bool interactable) {
  if (eng::Button* button = b.get()) button->set_interactable(interactable);
}
}  // namespace

void PopUpWindowScript::on_enable() {
  // A window shut and opened again within one animation must not be closed, or unlocked early,
  // by the calls the earlier opening or closing left waiting.
  cancel_invokes();
  closing_ = false;
  if (eng::Animator* a = anim.get()) {
    // The opposite trigger is cleared first, since one still waiting could start the closing right
    // after the opening.
    a->reset_trigger(anim::PopDown);
    a->set_trigger(anim::PopUp);
  }
  lock(CloseButton, false);
  invoke(calls::EnableButton, AnimationSeconds);
}

void PopUpWindowScript::Close() {
  closing_ = true;
  lock(CloseButton, false);
  if (eng::Animator* a = anim.get()) {
    a->reset_trigger(anim::PopUp);
    a->set_trigger(anim::PopDown);
  }
  invoke(calls::Disable, AnimationSeconds);
}

void PopUpWindowScript::EnableButton() { lock(CloseButton, true); }

void PopUpWindowScript::Disable() {
  closing_ = false;
  object().set_active(false);
}

void open_pop_up(eng::GameObject& window) {
  auto* popup = window.get_component<PopUpWindowScript>();
  // A shrinking window is still active, so it goes through on_enable again, which cancels the
  // waiting Disable.
  if (popup && window.active_self() && popup->closing())
    popup->reopen();
  else
    window.set_active(true);
}

}  // namespace game
