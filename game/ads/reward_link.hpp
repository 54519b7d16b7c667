#pragma once
// An ad's reward reaches a behaviour only while the behaviour lives: on a real network the ad may
// outlive its scene, and the callback then finds the handle empty and does nothing.
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"

namespace game {

template <class B, class F>
void on_reward_while_alive(eng::RewardedAd& ad, B& behaviour, F handle) {
  eng::Ref<B> self(&behaviour);
  ad.on_rewarded([self, handle](eng::RewardedAd& sender, const eng::AdReward& reward) {
    if (B* b = self.get()) handle(*b, sender, reward);
  });
}

// Joins the ad network under the behaviour's app id; an id or unit the scene left empty is taken
// from the ad settings.
inline void join_ads(eng::Engine& engine, std::string& app_id, std::string* unit = nullptr,
                     const std::string& settings_unit = {}) {
  if (app_id.empty()) app_id = eng::ad_settings(engine).app_id;
  if (unit && unit->empty()) *unit = settings_unit;
  eng::ad_provider(engine).initialize(app_id);
}

// A flow's own rewarded ad, asked for at once; its reward goes to the flow's HandleOnAdRewarded
// while the flow lives.
template <class Flow>
std::shared_ptr<eng::RewardedAd> create_and_load(Flow& flow, const std::string& unit) {
  auto ad = eng::ad_provider(flow.engine()).create_rewarded_ad(unit);
  on_reward_while_alive(*ad, flow, [](Flow& f, eng::RewardedAd& sender, const eng::AdReward& reward) {
    f.HandleOnAdRewarded(sender, reward);
  });
  ad->load();
  return ad;
}

}  // namespace game

namespace game {

// The steps the revive and double-reward videos share, on the flow's own ad and button.
// Asks the network for the ad again; the button stays grey until it is ready.
inline void reload_video(const std::shared_ptr<eng::RewardedAd>& ad, eng::Button* button) {
  if (ad) ad->load();
  if (button) button->set_interactable(false);
}
inline bool video_ready(const std::shared_ptr<eng::RewardedAd>& ad) { return ad && ad->is_loaded(); }
// Plays the ad when it is ready, else asks for one.
inline void show_or_reload(const std::shared_ptr<eng::RewardedAd>& ad, eng::Button* button) {
  if (video_ready(ad))
    ad->show();
  else
    reload_video(ad, button);
}

}  // namespace game
