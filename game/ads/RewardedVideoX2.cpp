/*
 * Runs the rewarded video that triggers the run counter's X2Ad. It follows the same path as the
 * revive video: start creates the ad, update asks for another on a timer while none is ready, and
 * CheckTheAdAndCrystals sets the button. The reward handler only sets reward; update acts on it
 * and sets used, so the counter is called once.
 */
#include "game/ads/RewardedVideoX2.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_rules.hpp"
#include "game/ads/reward_link.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"

namespace game {

ENG_DESCRIBE(RewardedVideoX2) {
  using R = RewardedVideoX2;
  c.field("appID", &R::appID)
      .field("VideoAdID", &R::VideoAdID)
      .field("EarnedCrystals", &R::EarnedCrystals)
      .field("Timer", &R::Timer)
      .field("x2rbutton", &R::x2rbutton)
      .field("reward", &R::reward)
      .field("used", &R::used)
      .readonly("loaded", &R::ad_loaded)
      .op("CheckTheAd", &R::CheckTheAd)
      .op("LoadVideoAd", &R::LoadVideoAd)
      .op("CheckTheAdAndCrystals", &R::CheckTheAdAndCrystals)
      .op("ShowVideoAd", &R::ShowVideoAd);
}

void RewardedVideoX2::awake() { join_ads(engine(), appID, &VideoAdID, eng::ad_settings(engine()).double_reward_unit); }

// A button the scene left without an action shows this flow's video.
void RewardedVideoX2::start() {
  extraCoinsRewardedAd = CreateAndLoadRewardedAd(VideoAdID);
  if (x2rbutton && x2rbutton->on_click.empty()) x2rbutton->add_on_click(object(), "RewardedVideoX2", "ShowVideoAd");
}

std::shared_ptr<eng::RewardedAd> RewardedVideoX2::CreateAndLoadRewardedAd(const std::string& id) {
  return create_and_load(*this, id);
}

bool RewardedVideoX2::ad_loaded() const { return video_ready(extraCoinsRewardedAd); }

const eng::Button* RewardedVideoX2::video_button() const { return x2rbutton.get(); }

std::string_view RewardedVideoX2::greyed_reason() const {
  // Once the reward is reported there is no reason to give, even though update then disables the
  // button. Otherwise a missing video is named before too few crystals.
  if (used || reward) return {};
  if (!ad_loaded()) return NoVideoNow;
  return EarnedCrystals < ad_rules::MinEarnedCrystals ? TooFewCrystals : std::string_view{};
}

void RewardedVideoX2::update() {
  Timer += time().frame_delta;
  if (Timer >= ad_rules::DoubleRewardCheckSeconds) {
    CheckTheAd();
    Timer = 0;
  }
  // Two reports before this frame still make one X2Ad call, because both only set reward to true.
  // A report after it finds used set and changes nothing.
  if (reward && !used) {
    if (x2rbutton) x2rbutton->set_interactable(false);
    if (DistanceCalculator1* counter = find_run_counter(scene())) counter->X2Ad();
    used = true;
  }
}

void RewardedVideoX2::CheckTheAd() {
  // A ready video is kept; only a missing one is requested again.
  if (!ad_loaded()) LoadVideoAd();
}

void RewardedVideoX2::LoadVideoAd() { reload_video(extraCoinsRewardedAd, x2rbutton.get()); }

void RewardedVideoX2::CheckTheAdAndCrystals() {
  // After the reward this check must not touch the button, or enough crystals would enable it
  // again after update disabled it.
  if (reward) return;
  if (!ad_loaded()) {
    LoadVideoAd();
    // Leaves before the crystals are read, so EarnedCrystals keeps its earlier number until a
    // check finds a video ready.
    return;
  }
  if (DistanceCalculator1* counter = find_run_counter(scene())) EarnedCrystals = counter->EarnedCrystals;
  if (x2rbutton) x2rbutton->set_interactable(EarnedCrystals >= ad_rules::MinEarnedCrystals);
}

void RewardedVideoX2::ShowVideoAd() { show_or_reload(extraCoinsRewardedAd, x2rbutton.get()); }

// Does no game work here, as the report can come between frames; the next update pays it.
void RewardedVideoX2::HandleOnAdRewarded(eng::RewardedAd&, const eng::AdReward&) { reward = true; }

}  // namespace game
