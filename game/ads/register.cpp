/*
 * Adds the ad behaviours and the note under a video button to the class registry it is handed;
 * unlike register_service_classes it does not reset the engine's services or add the platform
 * panels.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/ads/AdNewTest.hpp"
#include "game/ads/VideoNote.hpp"
#include "game/ads/Admanager.hpp"
#include "game/ads/REwardVIDEO.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/RewardedVideoOLD1.hpp"
#include "game/ads/RewardedVideoRevive.hpp"
#include "game/ads/RewardedVideoX2.hpp"

namespace game {

void register_ads_classes(eng::ClassRegistry& r) {
  r.add<RewardedVideoRevive>();
  r.add<RewardedVideoX2>();
  r.add<VideoNote>();
  r.add<RewardedVideo>();
  r.add<RewardedVideoOLD1>();
  r.add<AdNewTest>();
  r.add<REwardVIDEO>();
  r.add<Admanager>();
}

}  // namespace game
