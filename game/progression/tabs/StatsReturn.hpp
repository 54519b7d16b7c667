#pragma once
// Where the stats screen's way back leads. The screen's Back loads the menu unless the screen was
// opened from somewhere that asked to be returned to (the shop hub's Stats and Skills buttons):
// then it loads that scene. The request is taken by the next stats screen that starts, once, so a
// screen opened later from the menu goes back to the menu again.
#include "engine/core/component.hpp"

namespace game {

class StatsReturn : public eng::Component {
  ENG_COMPONENT(StatsReturn)
 public:
  // The build index the next stats screen's Back loads; a negative one withdraws the request.
  static void return_next_to(int sceneIndex);
  // The build index asked for and not yet taken; -1: none.
  static int requested();

  void start() override;
};

}  // namespace game
