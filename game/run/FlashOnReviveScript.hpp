#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
}

namespace game {

// The white flash at a revive: each time its object is shown, its animation restarts and the
// object hides itself again a second later.
class FlashOnReviveScript : public eng::Component {
  ENG_COMPONENT(FlashOnReviveScript)
 public:
  eng::Ref<eng::Animator> anim;

  void on_enable() override;
  void DisableFlash();

 private:
  bool looked_up_ = false;
};

}  // namespace game
