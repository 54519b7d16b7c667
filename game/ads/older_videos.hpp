#pragma once
// The per-frame step the two older double-reward buttons share: while the network is reachable
// the shared video is kept loading, and the button shows only while a video is ready and none was
// watched yet; offline the stand-in button shows.
#include "engine/core/handle.hpp"

namespace eng {
class Engine;
class GameObject;
class RewardedAd;
}  // namespace eng

namespace game {
void older_video_step(eng::Engine& engine, eng::RewardedAd& ad, int watched, eng::Ref<eng::GameObject>& x2button,
                      eng::Ref<eng::GameObject>& x2button2);
void swap_to_stand_in(eng::Ref<eng::GameObject>& x2button, eng::Ref<eng::GameObject>& x2button2);
}  // namespace game
