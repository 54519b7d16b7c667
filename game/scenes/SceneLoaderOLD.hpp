#pragma once
// The run screen's loader (on the object tagged "Canvas"): sets the time scale back to 1 and
// loads a scene by build index, with the loading screen when one is set.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Slider;
class Text;
}  // namespace eng

namespace game {

class SceneLoaderOLD : public eng::Component {
  ENG_COMPONENT(SceneLoaderOLD)
 public:
  eng::Ref<eng::GameObject> loadingScreen;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> progText;
  float lol = 0;       // the percentage last shown
  int sceneIndex = 0;  // what a button's LoadLevel loads

  void LoadLevel(int sceneIndex);
  void LoadLevel() { LoadLevel(sceneIndex); }
  // The routine itself; the tutorial starter runs it directly.
  void LoadAsynchronously(int sceneIndex);
};

}  // namespace game
