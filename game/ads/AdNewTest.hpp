#pragma once
// An older double-reward button on the shared video that pays 10 coins for each video watched
// to its end. The network's report may repeat: each shown video pays once.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class RewardedAd;
}  // namespace eng

namespace game {

class AdNewTest : public eng::Component {
  ENG_COMPONENT(AdNewTest)
 public:
  std::string appID;
  eng::Ref<eng::GameObject> x2button;
  eng::Ref<eng::GameObject> x2button2;
  int watched = 0;
  float counter = 0;  // key Coins when the scene began
  float coins = 0;    // coins the videos paid in this scene

  void ShowVideoAd();
  void Reward();
  void LoadVideoAd();

  void awake() override;
  void update() override;

 private:
  eng::RewardedAd* video_ = nullptr;
  bool awaiting_reward_ = false;  // a shown video has not paid yet
};

}  // namespace game
