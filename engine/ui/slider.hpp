#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {

class GameObject;

// A bar showing a value between min_value and max_value. The `fill` object's RectTransform
// stretches to the value (its anchor_max.x follows the normalised value); an optional `handle`
// sits at the value (both its anchors' x). Dragging an interactable slider sets the value.
class Slider : public Component {
  ENG_COMPONENT(Slider)
 public:
  float min_value = 0;
  float max_value = 1;
  bool interactable = true;
  Ref<GameObject> fill;
  Ref<GameObject> handle;

  float value() const { return value_; }
  void set_value(float v);  // clamped to the range; NaN reads as min_value
  float normalized_value() const;
  void set_normalized_value(float t);

  void awake() override;  // clamps the loaded value and places fill and handle

 private:
  void place();
  float value_ = 0;
};

}  // namespace eng
