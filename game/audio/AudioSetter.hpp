#pragma once
// Puts the saved volumes on the mixer when a scene starts; on the first launch it saves 0 dB for
// both first.
#include "engine/core/component.hpp"

namespace game {

class AudioSetter : public eng::Component {
  ENG_COMPONENT(AudioSetter)
 public:
  float musicVolume = 0;
  float soundVolume = 0;
  int SetAudio = 0;

  void awake() override;
};

}  // namespace game
