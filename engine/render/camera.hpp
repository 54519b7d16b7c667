#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Scene;

// An orthographic view centred on its object. The view shows 2 × half_height units of height; its
// width follows the window's aspect (16:9 at the default 180 shows 640 × 360 units). With
// min_half_width set, a window too narrow for 2 × min_half_width units of width (one held upright)
// shows that width instead, and more height.
// World y points up, screen y points down; screen units are the renderer's output pixels.
// Fields (data form): half_height (number, > 0), min_half_width (number, 0 = none), background.
// The object's rotation is not applied to the view.
class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  float half_height = 180;
  float min_half_width = 0;
  Color background{0.36f, 0.62f, 0.86f, 1};

  // The camera that draws the scene: the first active and enabled one, in creation order.
  static Camera* main(const Scene& scene);

  Vec2 center() const;
  float pixels_per_unit(int screen_w, int screen_h) const;  // screen pixels per world unit
  Vec2 half_extents(int screen_w, int screen_h) const;  // half the view in world units
  Vec2 world_to_screen(Vec2 world, int screen_w, int screen_h) const;
  Vec2 screen_to_world(Vec2 screen, int screen_w, int screen_h) const;
};

}  // namespace eng
