#pragma once
// The stats screen's way out: loads a scene by build index with no loading screen, then plays the
// leaves sound.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class ExitStats : public eng::Component {
  ENG_COMPONENT(ExitStats)
 public:
  eng::Ref<eng::AudioSource> LeavesSource;  // at creation: the object named "HitSound"
  int sceneIndex = 0;                       // what a button's LoadLevel loads

  void LoadLevel(int sceneIndex);
  void LoadLevel() { LoadLevel(sceneIndex); }

  void awake() override;

 private:
  eng::Routine LoadAsynchronously(int sceneIndex);
};

}  // namespace game
