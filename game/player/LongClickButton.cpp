/*
 * Times a press: pointer down starts the count, update advances it, and both an early release and
 * a completed hold end in Reset.
 */
#include "game/player/LongClickButton.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/describe.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace game {

ENG_DESCRIBE(LongClickButton) {
  c.field("pointerDown", &LongClickButton::pointerDown)
      .field("pointerDownTimer", &LongClickButton::pointerDownTimer)
      .field("requiredHoldTime", &LongClickButton::requiredHoldTime)
      .field("onLongClick", &LongClickButton::onLongClick)
      .field("fillImage", &LongClickButton::fillImage);
}

void LongClickButton::on_pointer_down() { pointerDown = true; }

void LongClickButton::on_pointer_up() { Reset(); }

void LongClickButton::Reset() {
  pointerDownTimer = 0;
  pointerDown = false;
  if (fillImage) fillImage->set_fill_amount(0);
}

void LongClickButton::update() {
  if (!pointerDown) return;
  pointerDownTimer += time().delta();
  if (pointerDownTimer > requiredHoldTime) {
    // A bound operation may remove this button: keep a handle and stop if it goes.
    eng::Ref<LongClickButton> self(this);
    // Loops over a copy, since an operation may change onLongClick or destroy it with the button.
    const std::vector<LongClickBinding> bound = onLongClick;
    for (const LongClickBinding& b : bound) {
      b.call();
      if (!self) return;
    }
    // Clears pointerDown too, so holding on does not fire again until a new press.
    Reset();
  }
  // After a completed hold the timer is 0, so this draws an empty fill.
  if (fillImage) fillImage->set_fill_amount(requiredHoldTime > 0 ? pointerDownTimer / requiredHoldTime : 0);
}

}  // namespace game
