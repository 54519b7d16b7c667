#pragma once
// The shop hub's way-finding buttons: each changes at once to one screen, by name.
#include "engine/core/component.hpp"

namespace game {

class GoSpeedShop : public eng::Component {
  ENG_COMPONENT(GoSpeedShop)
 public:
  void GoSpeed();
  void GoHP();
  void GoregenHP();
  void GoregenResist();
  void GoStats();
  void GoMainShop();
  void GoMenu();
  void GoDamageShop();
};

}  // namespace game
