#pragma once
// The settings panel's volume sliders: they drive the mixer at once and are saved every frame
// while the panel exists.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Slider;
}

namespace game {

class AudioSettings : public eng::Component {
  ENG_COMPONENT(AudioSettings)
 public:
  eng::Ref<eng::Slider> musicSlider;
  eng::Ref<eng::Slider> soundSlider;
  float musicVolume = 0;  // decibels
  float soundVolume = 0;

  void start() override;
  void update() override;
};

}  // namespace game
