/*
 * Runs the rewarded video that lets a run be revived. start creates the ad, a timer in update asks
 * for another while none is ready, and CheckTheAdAndCrystals sets the button by the crystals
 * earned. Two flags carry the grant: the reward handler sets revive, and update then calls the
 * panel's operation and sets used, which stops a second grant.
 */
#include "game/ads/RewardedVideoRevive.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ad_rules.hpp"
#include "game/ads/reward_link.hpp"
#include "game/run/pickups/DistanceCalculator1.hpp"

namespace game {

namespace {
constexpr eng::Color DimmedButton{1, 1, 1, 0.5f};
constexpr std::string_view ReviveComponent = "ReviveScript";
constexpr std::string_view ReviveOperation = "ReviveAD";
}  // namespace

ENG_DESCRIBE(RewardedVideoRevive) {
  using R = RewardedVideoRevive;
  c.field("appID", &R::appID)
      .field("VideoAdID", &R::VideoAdID)
      .field("Revivebutton", &R::Revivebutton)
      .field("ReviveScript", &R::ReviveScript)
      .field("EarnedCrystals", &R::EarnedCrystals)
      .field("Timer", &R::Timer)
      .field("revive", &R::revive)
      .field("used", &R::used)
      .readonly("loaded", &R::ad_loaded)
      .op("CheckTheAd", &R::CheckTheAd)
      .op("LoadVideoAd", &R::LoadVideoAd)
      .op("CheckTheAdAndCrystals", &R::CheckTheAdAndCrystals)
      .op("ShowVideoAd", &R::ShowVideoAd);
}

// VideoAdID goes in by address along with the settings' revive unit, so it has its final value
// before start creates the ad with it.
void RewardedVideoRevive::awake() { join_ads(engine(), appID, &VideoAdID, eng::ad_settings(engine()).revive_unit); }

// A button the scene left without an action shows this flow's video.
void RewardedVideoRevive::start() {
  reviveRewardedAd = CreateAndLoadRewardedAd(VideoAdID);
  if (Revivebutton && Revivebutton->on_click.empty())
    Revivebutton->add_on_click(object(), "RewardedVideoRevive", "ShowVideoAd");
}

std::shared_ptr<eng::RewardedAd> RewardedVideoRevive::CreateAndLoadRewardedAd(const std::string& id) {
  return create_and_load(*this, id);
}

bool RewardedVideoRevive::ad_loaded() const { return video_ready(reviveRewardedAd); }

const eng::Button* RewardedVideoRevive::video_button() const { return Revivebutton.get(); }

std::string_view RewardedVideoRevive::greyed_reason() const {
  // The order sets which reason wins: a granted revive gives none, and a missing video hides a
  // shortage of crystals. EarnedCrystals is the number CheckTheAdAndCrystals last copied, not the
  // live count.
  if (used || revive) return {};
  if (!ad_loaded()) return NoVideoNow;
  return EarnedCrystals < ad_rules::MinEarnedCrystals ? TooFewCrystals : std::string_view{};
}

void RewardedVideoRevive::update() {
  Timer += time().frame_delta;
  if (Timer >= ad_rules::ReviveCheckSeconds) {
    CheckTheAd();
    // Restarts from zero and drops any overshoot, so checks are at least ReviveCheckSeconds apart.
    Timer = 0;
  }
  // True for one frame per component unless the flags are set from outside: used goes up at the
  // end, and a later report only sets revive again. The panel's operation is looked up by name,
  // and a missing panel, component or operation skips the call.
  if (revive && !used) {
    if (ReviveScript)
      if (eng::Component* panel = ReviveScript->get_component(ReviveComponent))
        if (const eng::OperationInfo* op = panel->class_info().operation(ReviveOperation)) op->call(*panel);
    if (Revivebutton) Revivebutton->set_interactable(true);
    used = true;
  }
}

void RewardedVideoRevive::CheckTheAd() {
  if (!ad_loaded()) LoadVideoAd();
}

void RewardedVideoRevive::LoadVideoAd() { reload_video(reviveRewardedAd, Revivebutton.get()); }

void RewardedVideoRevive::CheckTheAdAndCrystals() {
  if (revive) return;
  if (!ad_loaded()) {
    LoadVideoAd();
    return;
  }
  // Without a run counter in the scene, the last copied number stays and is judged below.
  if (DistanceCalculator1* counter = find_run_counter(scene())) EarnedCrystals = counter->EarnedCrystals;
  if (!Revivebutton) return;
  // Exactly the minimum is enough, the same limit greyed_reason uses; the two must agree or the
  // button and its reason would contradict each other.
  if (EarnedCrystals >= ad_rules::MinEarnedCrystals) {
    Revivebutton->set_interactable(true);
  } else {
    Revivebutton->set_interactable(false);
    if (eng::Image* image = Revivebutton->object().get_component<eng::Image>()) image->set_color(DimmedButton);
  }
}

void RewardedVideoRevive::ShowVideoAd() { show_or_reload(reviveRewardedAd, Revivebutton.get()); }

// The network's report: it may come at any moment and more than once; the grant waits for the
// next frame and happens once.
void RewardedVideoRevive::HandleOnAdRewarded(eng::RewardedAd&, const eng::AdReward&) { revive = true; }

}  // namespace game
