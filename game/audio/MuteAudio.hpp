#pragma once
// The settings panel's mute buttons: each pair shows "mute" or "unmute" and saves the switch; the
// sound sources follow when the next scene applies the switches (Muter). A panel shown again shows
// the saved switches (another panel of the scene may have changed them).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

class MuteAudio : public eng::Component {
  ENG_COMPONENT(MuteAudio)
 public:
  int MuteMusic = 0;
  int MuteSound = 0;
  eng::Ref<eng::GameObject> MuteMusicButton;
  eng::Ref<eng::GameObject> UnMuteMusicButton;
  eng::Ref<eng::GameObject> MuteSoundButton;
  eng::Ref<eng::GameObject> UnMuteSoundButton;

  void MuteMusicOption();
  void UnMuteMusicOption();
  void MuteSoundOption();
  void UnMuteSoundOption();
  void awake() override;
  void on_enable() override;

 private:
  bool shown_before_ = false;
};

}  // namespace game
