#pragma once
// Sets the coin balance and the best distance back to 0. Both are saved progress, so with a
// confirm dialog given the button only asks, and the reset runs when the player confirms.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class ConfirmPanel;

class Reset : public eng::Component {
  ENG_COMPONENT(Reset)
 public:
  eng::Ref<eng::Text> Money;  // a balance display, set to "0"
  eng::Ref<ConfirmPanel> Confirm;

  // The button: asks first when there is a dialog, else resets at once.
  void reset();
  // Writes Coins = 0 and Score = 0 in one save flush; every other key stays as it is.
  void reset_now();
};

}  // namespace game
