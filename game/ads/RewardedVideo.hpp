#pragma once
// The first video button: loads and shows the SDK's shared reward-based video and pays nothing.
#include <string>

#include "engine/core/component.hpp"

namespace eng {
class RewardedAd;
}

namespace game {

class RewardedVideo : public eng::Component {
  ENG_COMPONENT(RewardedVideo)
 public:
  std::string adUnitId;   // empty: the settings' reward-based ad unit
  int rewards_heard = 0;  // reports from the network, for the dump; nothing is paid

  void Request();
  void Show();
  void LoadRewardBasedAd();
  void ShowRewardBasedAd();
  void awake() override;

 private:
  eng::RewardedAd* video_ = nullptr;
};

}  // namespace game
