/*
 * Requests an interstitial under an app id and ad unit that awake() fills from the ad settings
 * when the scene left them empty; both operations end in the same request.
 */
#include "game/ads/REwardVIDEO.hpp"

#include "engine/core/describe.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "game/ads/reward_link.hpp"

namespace game {

ENG_DESCRIBE(REwardVIDEO) {
  c.field("appID", &REwardVIDEO::appID)
      .field("adUnitId", &REwardVIDEO::adUnitId)
      .readonly("requested", &REwardVIDEO::requested)
      .op("ShowVideoAd", &REwardVIDEO::ShowVideoAd)
      .op("RequestRewardedAD", &REwardVIDEO::RequestRewardedAD);
}

void REwardVIDEO::awake() { join_ads(engine(), appID, &adUnitId, eng::ad_settings(engine()).interstitial_unit); }

void REwardVIDEO::ShowVideoAd() { RequestRewardedAD(); }

void REwardVIDEO::RequestRewardedAD() {
  // A repeated request drops this component's hold on the earlier ad.
  interstitial = eng::ad_provider(engine()).create_interstitial(adUnitId);
  interstitial->load();
}

}  // namespace game
