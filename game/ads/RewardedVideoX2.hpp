#pragma once
// Double rewards for a watched video, on the run scene's "Admob": the run's earned crystals and
// rubies twice over, granted once per run. Offered like the video revive; x2rbutton shows the
// video (bound at start when the scene gave it no action).
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "game/ads/video_flow.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Button;
class RewardedAd;
struct AdReward;
}  // namespace eng

namespace game {

class RewardedVideoX2 : public eng::Component, public VideoFlow {
  ENG_COMPONENT(RewardedVideoX2)
 public:
  std::string appID;
  std::string VideoAdID;  // empty: the settings' double-reward ad unit
  float EarnedCrystals = 0;
  float Timer = 0;
  eng::Ref<eng::Button> x2rbutton;
  bool reward = false;
  bool used = false;
  std::shared_ptr<eng::RewardedAd> extraCoinsRewardedAd;

  std::shared_ptr<eng::RewardedAd> CreateAndLoadRewardedAd(const std::string& VideoAdID);
  void CheckTheAd();
  void LoadVideoAd();
  void CheckTheAdAndCrystals();
  void ShowVideoAd();
  void HandleOnAdRewarded(eng::RewardedAd& sender, const eng::AdReward& reward);
  bool ad_loaded() const;
  const eng::Button* video_button() const override;
  std::string_view greyed_reason() const override;

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace game
