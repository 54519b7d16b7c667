#pragma once
// The burst of a leaf picked up at the top leaf level: its collider hurts for a tenth of a second,
// 0.2 s after the pick-up; the object goes after a second.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Collider2D;
}

namespace game {

class LeafExplosionScript : public eng::Component {
  ENG_COMPONENT(LeafExplosionScript)
 public:
  eng::Ref<eng::Collider2D> col;  // set in the template

  void ColOn();
  void ColOff();
  void Destroy();

  void awake() override;
};

}  // namespace game
