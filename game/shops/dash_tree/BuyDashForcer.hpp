#pragma once
// Points a player who has no dash yet at the dash node: the first arrow until its window is
// opened, the second after. Gone at once when the dash is owned.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class BuyDashForcer : public eng::Component {
  ENG_COMPONENT(BuyDashForcer)
 public:
  eng::Ref<eng::GameObject> Arrow1;
  eng::Ref<eng::GameObject> Arrow2;

  void start() override;
  void OpenDashUnlockPW();
};

}  // namespace game
