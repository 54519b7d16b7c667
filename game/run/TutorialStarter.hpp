#pragma once
// Sends a player who has not finished the tutorial to it, the moment the run scene is created. A
// run scene the program was started on (a chosen scene on the command line, a tool, a test) is left
// as it is: only a run reached by playing is redirected.
#include "engine/core/component.hpp"

namespace game {

class TutorialStarter : public eng::Component {
  ENG_COMPONENT(TutorialStarter)
 public:
  int TutorialIsFinished = 0;  // copy of the save key

  void awake() override;
};

}  // namespace game
