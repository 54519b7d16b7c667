#pragma once
// A second place for a UI element on an upright window: where it sits, how big it is and how much
// it (with its children) is scaled when the canvas is taller than wide. A screen laid out in rows
// for a wide window can so stand in columns on a phone held upright, with larger text, from the
// same objects. The wide-window place is the element's own, taken when it is created; the element
// follows the window when it is turned or resized.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class RectTransform;
}

namespace game {

class PortraitPlace : public eng::Component {
  ENG_COMPONENT(PortraitPlace)
 public:
  eng::Vec2 position{0, 0};  // anchored position on an upright window
  // As the rect transform's own size: on an axis whose anchors stretch it adds to the anchored
  // span, and may be negative (a text kept to the upper half of a stretched row).
  eng::Vec2 size{20, 20};
  float scale = 1;

  void awake() override;
  void update() override;

  bool upright() const { return upright_; }

 private:
  void apply(bool upright);
  eng::Ref<eng::RectTransform> rect_;
  eng::Vec2 wide_position_{0, 0};
  eng::Vec2 wide_size_{20, 20};
  eng::Vec2 wide_scale_{1, 1};
  bool upright_ = false;
  bool placed_ = false;
};

}  // namespace game
