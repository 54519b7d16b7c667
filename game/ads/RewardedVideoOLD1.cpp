/*
 * Counts a reward on a timer instead of on the network's report. ShowVideoAd() plays the shared
 * video, marks it watched and schedules Reward(), while update() passes the button pair and the
 * watched mark to older_video_step().
 */
#include "game/ads/RewardedVideoOLD1.hpp"

#include "engine/core/describe.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "game/ads/older_videos.hpp"
#include "game/ads/reward_link.hpp"

namespace game {

namespace {
// The delayed call goes by name, so renaming the Reward operation means changing this text too.
constexpr std::string_view RewardCall = "Reward";
constexpr float RewardDelay = 0.5f;
}  // namespace

ENG_DESCRIBE(RewardedVideoOLD1) {
  using R = RewardedVideoOLD1;
  c.field("appID", &R::appID)
      .field("x2button", &R::x2button)
      .field("x2button2", &R::x2button2)
      .field("watched", &R::watched)
      .field("reward", &R::reward)
      .op("ShowVideoAd", &R::ShowVideoAd)
      .op("Reward", &R::Reward)
      .op("LoadVideoAd", &R::LoadVideoAd);
}

void RewardedVideoOLD1::awake() {
  join_ads(engine(), appID);
  video_ = &eng::ad_provider(engine()).reward_based_video();
}

void RewardedVideoOLD1::update() { older_video_step(engine(), *video_, watched, x2button, x2button2); }

// Only a video that is shown counts: a press with nothing loaded earns nothing.
void RewardedVideoOLD1::ShowVideoAd() {
  if (!video_->is_loaded()) return;
  video_->show();
  // A nonzero value keeps older_video_step() from bringing x2button back when the next video is
  // ready.
  watched = 1;
  invoke(RewardCall, RewardDelay);
}

void RewardedVideoOLD1::Reward() {
  reward += 1;
  swap_to_stand_in(x2button, x2button2);
}

void RewardedVideoOLD1::LoadVideoAd() { video_->load(eng::ad_settings(engine()).reward_based_unit); }

}  // namespace game
