#pragma once
// The back button of a screen that is still to be filled in: returns to the menu.
#include "engine/core/component.hpp"

namespace game {

class BackToMenu : public eng::Component {
  ENG_COMPONENT(BackToMenu)
 public:
  void Back();
};

}  // namespace game
