#pragma once
// The play button's loader: loads a scene by build index behind the loading screen.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Slider;
class Text;
}  // namespace eng

namespace game {

class PlaySceneLoader : public eng::Component {
  ENG_COMPONENT(PlaySceneLoader)
 public:
  eng::Ref<eng::GameObject> loadingScreen;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> progText;
  float lol = 0;       // the percentage last shown
  int sceneIndex = 0;  // what a button's LoadLevel loads

  void LoadLevel(int sceneIndex);
  void LoadLevel() { LoadLevel(sceneIndex); }
};

}  // namespace game
