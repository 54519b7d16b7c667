#pragma once
// The free revive for a watched video, on the run scene's "Admob". Offered at zero health when
// an ad is loaded and the run has earned at least 50 crystals; the revive panel's video button
// (Revivebutton) calls ShowVideoAd, bound at start when the scene gave it no action. The reward is granted once per run, in the first frame after the network
// reports it, however many reports arrive.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "game/ads/video_flow.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Button;
class GameObject;
class RewardedAd;
struct AdReward;
}  // namespace eng

namespace game {

class RewardedVideoRevive : public eng::Component, public VideoFlow {
  ENG_COMPONENT(RewardedVideoRevive)
 public:
  std::string appID;      // empty: the one in the ad settings
  std::string VideoAdID;  // empty: the settings' revive ad unit
  eng::Ref<eng::Button> Revivebutton;
  eng::Ref<eng::GameObject> ReviveScript;  // the revive panel, whose ReviveScript revives
  float EarnedCrystals = 0;
  float Timer = 0;
  bool revive = false;
  bool used = false;
  std::shared_ptr<eng::RewardedAd> reviveRewardedAd;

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
