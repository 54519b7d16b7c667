#pragma once
// An older button that requests an interstitial for its ad unit and never shows it.
#include <memory>
#include <string>

#include "engine/core/component.hpp"

namespace eng {
class RewardedAd;
}

namespace game {

class REwardVIDEO : public eng::Component {
  ENG_COMPONENT(REwardVIDEO)
 public:
  std::string appID;
  std::string adUnitId;  // empty: the settings' interstitial ad unit
  std::shared_ptr<eng::RewardedAd> interstitial;

  void ShowVideoAd();
  void RequestRewardedAD();
  bool requested() const { return interstitial != nullptr; }
  void awake() override;
};

}  // namespace game
