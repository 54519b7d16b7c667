#pragma once
// An older double-reward button on the shared video: a shown video counts one reward half a
// second later and swaps the button for its stand-in. It pays only its own counter.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class RewardedAd;
}  // namespace eng

namespace game {

class RewardedVideoOLD1 : public eng::Component {
  ENG_COMPONENT(RewardedVideoOLD1)
 public:
  std::string appID;  // empty: the settings' application id
  eng::Ref<eng::GameObject> x2button;
  eng::Ref<eng::GameObject> x2button2;
  int watched = 0;
  int reward = 0;

  void ShowVideoAd();
  void Reward();  // invoked by name 0.5 s after a show
  void LoadVideoAd();

  void awake() override;
  void update() override;

 private:
  eng::RewardedAd* video_ = nullptr;
};

}  // namespace game
