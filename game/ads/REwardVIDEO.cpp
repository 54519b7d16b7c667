#include "game/ads/REwardVIDEO.hpp"

#include "engine/core/describe.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"

namespace game {

ENG_DESCRIBE(REwardVIDEO) {
  c.field("appID", &REwardVIDEO::appID)
      .field("adUnitId", &REwardVIDEO::adUnitId)
      .readonly("requested", &REwardVIDEO::requested)
      .op("ShowVideoAd", &REwardVIDEO::ShowVideoAd)
      .op("RequestRewardedAD", &REwardVIDEO::RequestRewardedAD);
}

void REwardVIDEO::awake() {
  const eng::AdSettings& s = eng::ad_settings(engine());
  if (appID.empty()) appID = s.app_id;
  if (adUnitId.empty()) adUnitId = s.interstitial_unit;
  eng::ad_provider(engine()).initialize(appID);
}

void REwardVIDEO::ShowVideoAd() { RequestRewardedAD(); }

void REwardVIDEO::RequestRewardedAD() {
  interstitial = eng::ad_provider(engine()).create_interstitial(adUnitId);
  interstitial->load();
}

}  // namespace game
