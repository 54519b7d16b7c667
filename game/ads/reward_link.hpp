#pragma once
// An ad's reward reaches a behaviour only while the behaviour lives: on a real network the ad may
// outlive its scene, and the callback then finds the handle empty and does nothing.
#include "engine/core/handle.hpp"
#include "engine/services/ads.hpp"

namespace game {

template <class B, class F>
void on_reward_while_alive(eng::RewardedAd& ad, B& behaviour, F handle) {
  eng::Ref<B> self(&behaviour);
  ad.on_rewarded([self, handle](eng::RewardedAd& sender, const eng::AdReward& reward) {
    if (B* b = self.get()) handle(*b, sender, reward);
  });
}

}  // namespace game
