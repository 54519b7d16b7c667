#pragma once
// A grasshopper steered from the keyboard: the arrow keys (or WASD) move it, space lifts it. It
// reads the keyboard's own axes, not the on-screen controls, so on a phone it stands still.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

class GrasshopperENEMY : public eng::Component {
  ENG_COMPONENT(GrasshopperENEMY)
 public:
  eng::Vec2 speed{125, 125};  // units/s at full axis: 10 m/s at 12.5 units a metre
  eng::Vec2 movement{1, 1};
  eng::Ref<eng::Rigidbody2D> rb;

  static constexpr float lift = 260;  // units/s while space goes down

  void update() override;
  void fixed_update() override;
};

}  // namespace game
