#include "engine/core/registry.hpp"
#include "engine/services/ad_video_overlay.hpp"
#include "engine/services/services.hpp"
#include "engine/services/share_panel.hpp"
#include "game/ads/AdNewTest.hpp"
#include "game/ads/Admanager.hpp"
#include "game/ads/REwardVIDEO.hpp"
#include "game/ads/RewardedVideo.hpp"
#include "game/ads/RewardedVideoOLD1.hpp"
#include "game/ads/RewardedVideoRevive.hpp"
#include "game/ads/RewardedVideoX2.hpp"
#include "game/audio/register_audio.hpp"
#include "game/register_game.hpp"
#include "game/share/register_share.hpp"

namespace game {

// Ads, audio settings and sharing, with the platform parts they show (the video overlay, the
// share panel). Registering starts the engine's services afresh: it is a new engine.
void register_service_classes(eng::ClassRegistry& r) {
  eng::reset_services(r);
  r.add<eng::AdVideoOverlay>();
  r.add<eng::SharePanel>();
  r.add<RewardedVideoRevive>();
  r.add<RewardedVideoX2>();
  r.add<RewardedVideo>();
  r.add<RewardedVideoOLD1>();
  r.add<AdNewTest>();
  r.add<REwardVIDEO>();
  r.add<Admanager>();
  register_audio_classes(r);
  register_share_classes(r);
}

}  // namespace game
