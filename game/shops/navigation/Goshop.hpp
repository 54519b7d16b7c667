#pragma once
// To the shop hub or straight into a run, from the game-over panel and the shop screens.
#include "engine/core/component.hpp"

namespace game {

class Goshop : public eng::Component {
  ENG_COMPONENT(Goshop)
 public:
  void Shop();
  void Play();
};

}  // namespace game
