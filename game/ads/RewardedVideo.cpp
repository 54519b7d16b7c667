/*
 * Drives the provider's shared reward-based video from button operations. awake() settles the ad
 * unit, keeps a pointer to the video and hooks the report counter to it; loading and showing go
 * through that pointer, so awake() has to run before either. Request() and Show() are just second
 * names for those two steps.
 */
#include "game/ads/RewardedVideo.hpp"

#include "engine/core/describe.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "game/ads/reward_link.hpp"

namespace game {

ENG_DESCRIBE(RewardedVideo) {
  c.field("adUnitId", &RewardedVideo::adUnitId)
      .field("rewards_heard", &RewardedVideo::rewards_heard)
      .op("Request", &RewardedVideo::Request)
      .op("Show", &RewardedVideo::Show)
      .op("LoadRewardBasedAd", &RewardedVideo::LoadRewardBasedAd)
      .op("ShowRewardBasedAd", &RewardedVideo::ShowRewardBasedAd);
}

void RewardedVideo::awake() {
  if (adUnitId.empty()) adUnitId = eng::ad_settings(engine()).reward_based_unit;
  video_ = &eng::ad_provider(engine()).reward_based_video();
  on_reward_while_alive(*video_, *this,
                        [](RewardedVideo& r, eng::RewardedAd&, const eng::AdReward&) { ++r.rewards_heard; });
}

void RewardedVideo::Request() { LoadRewardBasedAd(); }
void RewardedVideo::Show() { ShowRewardBasedAd(); }
void RewardedVideo::LoadRewardBasedAd() { video_->load(adUnitId); }

void RewardedVideo::ShowRewardBasedAd() {
  // A press before the video is ready does nothing, and starts no load either.
  if (video_->is_loaded()) video_->show();
}

}  // namespace game
