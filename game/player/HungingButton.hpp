#pragma once
#include "engine/core/component.hpp"

namespace game {

// The extra hold button shown by a HungingArea; each press flips `pushed`.
class HungingButton : public eng::Component {
  ENG_COMPONENT(HungingButton)
 public:
  bool pushed = false;

  void OnPress();
};

}  // namespace game
