#pragma once
// The settings panel's volume sliders: they drive the mixer at once and are saved every frame
// while the panel is shown. Each time the panel is shown again it starts from the saved volumes,
// so that a scene with several settings panels never writes back a stale slider.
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
  void on_enable() override;
  void update() override;

 private:
  void load_saved();
  bool started_ = false;
};

}  // namespace game
