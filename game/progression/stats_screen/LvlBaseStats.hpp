#pragma once
// Reads the unspent level points when its screen opens; with a text given it shows them.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class LvlBaseStats : public eng::Component {
  ENG_COMPONENT(LvlBaseStats)
 public:
  int lvlpoints = 0;
  eng::Ref<eng::Text> PointsT;

  void start() override;
};

}  // namespace game
