#pragma once
// A thrown leaf: pushed once, forward and up, when it appears; physics flies it from there. It is
// removed after its lifetime, leaving its effect (if any) where it is.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Rigidbody2D;
struct Template;
}  // namespace eng

namespace game {

class PlayersProjectile : public eng::Component {
  ENG_COMPONENT(PlayersProjectile)
 public:
  float power = 0;            // force of the throw; a fifth of a step's worth of speed
  float lifeTime = 1;         // seconds
  bool m_FacingRight = true;  // the hero's facing when the leaf appeared
  const eng::Template* destroyEffect = nullptr;
  eng::Ref<eng::Rigidbody2D> rb;  // own body

  void DestroyProjectile();

  void awake() override;
};

}  // namespace game
