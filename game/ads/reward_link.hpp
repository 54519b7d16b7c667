#pragma once
// An ad's reward reaches a behaviour only while the behaviour lives: on a real network the ad may
// outlive its scene, and the callback then finds the handle empty and does nothing.
#include <memory>

#include "engine/core/handle.hpp"
#include "engine/services/ads.hpp"
#include "engine/ui/button.hpp"

namespace game {

template <class B, class F>
void on_reward_while_alive(eng::RewardedAd& ad, B& behaviour, F handle) {
  eng::Ref<B> self(&behaviour);
  ad.on_rewarded([self, handle](eng::RewardedAd& sender, const eng::AdReward& reward) {
    if (B* b = self.get()) handle(*b, sender, reward);
  });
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
