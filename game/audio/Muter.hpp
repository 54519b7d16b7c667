#pragma once
// Applies the saved mute switches to the scene's music and sound sources when the scene starts.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class Muter : public eng::Component {
  ENG_COMPONENT(Muter)
 public:
  eng::Ref<eng::AudioSource> MenuMusic;
  eng::Ref<eng::AudioSource> GameMusic;
  eng::Ref<eng::AudioSource> DeathMusic;
  eng::Ref<eng::AudioSource> DungeonMusic;
  eng::Ref<eng::AudioSource> Sound1, Sound2, Sound3, Sound4, Sound5, Sound6, Sound7, Sound8, Sound9, Sound10;
  int MuteMusic = 0;
  int MuteSound = 0;
  bool FindMenuMusic = false;

  // Applies the switches again (sounds 1 to 8 only).
  void Upddate();
  void awake() override;

 private:
  void apply(int sounds);
};

}  // namespace game
