#pragma once
// A scene button's loader: loads a scene by build index behind the loading screen with its bar and
// percentage, then plays the click sound. It also picks the shop and, by the player's level, the
// stats screen.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
class GameObject;
class Slider;
class Text;
}  // namespace eng

namespace game {

class SceneLoader : public eng::Component {
  ENG_COMPONENT(SceneLoader)
 public:
  eng::Ref<eng::GameObject> loadingScreen;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> progText;
  float lol = 0;                         // the percentage last shown
  int lvl = 0;                           // at creation: key lvl, this value as its default
  eng::Ref<eng::AudioSource> HitSource;  // at creation: the object named "HitSound"
  int sceneIndex = 0;                    // what a button's LoadLevel loads

  void LoadLevel(int sceneIndex);
  void LoadLevel() { LoadLevel(sceneIndex); }
  void LoadLevelShop();
  void LoadLevelStats();

  void awake() override;
};

}  // namespace game
