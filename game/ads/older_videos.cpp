#include "game/ads/older_videos.hpp"

#include "engine/core/game_object.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"

namespace game {

void swap_to_stand_in(eng::Ref<eng::GameObject>& x2button, eng::Ref<eng::GameObject>& x2button2) {
  if (x2button) x2button->set_active(false);
  if (x2button2) x2button2->set_active(true);
}

void older_video_step(eng::Engine& engine, eng::RewardedAd& ad, int watched, eng::Ref<eng::GameObject>& x2button,
                      eng::Ref<eng::GameObject>& x2button2) {
  if (!eng::ad_settings(engine).network_reachable) {
    swap_to_stand_in(x2button, x2button2);
    return;
  }
  // A request already on its way is left to arrive; the shown video is left to finish.
  if (!ad.is_loaded() && !ad.is_showing()) {
    ad.load(eng::ad_settings(engine).reward_based_unit);
    swap_to_stand_in(x2button, x2button2);
  }
  if (ad.is_loaded() && watched == 0) {
    if (x2button) x2button->set_active(true);
    if (x2button2) x2button2->set_active(false);
  }
}

}  // namespace game
