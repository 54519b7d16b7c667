#pragma once
// On a run screen built for restarts: starts the run at once, through the start button's own
// operation on the same object.
#include "engine/core/component.hpp"

namespace game {

class RestartMapVersion : public eng::Component {
  ENG_COMPONENT(RestartMapVersion)
 public:
  bool Restart = false;

  void start() override;  // after the start button's own creation steps
};

}  // namespace game
