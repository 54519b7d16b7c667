#pragma once
// A background layer that follows the camera by a fraction (parallaxEffect) and leapfrogs by its
// own width to keep covering the view.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class Parallax : public eng::Component {
  ENG_COMPONENT(Parallax)
 public:
  float length = 0;    // the sprite's width, measured at creation
  float startpos = 0;  // x the layer is placed from
  eng::Ref<eng::GameObject> camera;
  float parallaxEffect = 0;  // 0 … 1: 1 moves with the camera, 0 stays put

  void awake() override;
  void update() override;
};

}  // namespace game
