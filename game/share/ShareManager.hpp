#pragma once
// The share button: captures the screen as drawn into "shared img.png" in the player's cache
// folder and hands it to the share sheet with the subject "Voskari" and ShareText.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace game {

class ShareManager : public eng::Component {
  ENG_COMPONENT(ShareManager)
 public:
  std::string ShareText;
  int shares = 0;  // captures written, for the dump

  void ClickShare();
  eng::Routine TakeSSAndShare();
};

}  // namespace game
