/*
 * Pays 10 coins into the saved Coins key for a shown video once its reward is reported. awake
 * takes the engine's shared reward-based video and the saved balance, ShowVideoAd raises a flag,
 * and the reported reward reaches Reward, which lowers the flag and saves the new sum.
 */
#include "game/ads/AdNewTest.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "game/ads/older_videos.hpp"
#include "game/ads/reward_link.hpp"
#include "game/progress/keys.hpp"

namespace game {

namespace {
constexpr float CoinsPerVideo = 10;
}

ENG_DESCRIBE(AdNewTest) {
  using A = AdNewTest;
  c.field("appID", &A::appID)
      .field("x2button", &A::x2button)
      .field("x2button2", &A::x2button2)
      .field("watched", &A::watched)
      .field("counter", &A::counter)
      .field("coins", &A::coins)
      .op("ShowVideoAd", &A::ShowVideoAd)
      .op("Reward", &A::Reward)
      .op("LoadVideoAd", &A::LoadVideoAd);
}

void AdNewTest::awake() {
  join_ads(engine(), appID);
  video_ = &eng::ad_provider(engine()).reward_based_video();
  counter = engine().prefs().get<float>(keys::Coins, 0);
  on_reward_while_alive(*video_, *this, [](AdNewTest& a, eng::RewardedAd&, const eng::AdReward&) { a.Reward(); });
}

void AdNewTest::update() { older_video_step(engine(), *video_, watched, x2button, x2button2); }

void AdNewTest::ShowVideoAd() {
  if (!video_->is_loaded()) return;
  // Raised before show, so a report that arrives during the call is already accepted.
  awaiting_reward_ = true;
  video_->show();
}

// The owned coins at the scene's start plus 10 for each video: a repeated report, or a second
// video, never counts the owned coins twice.
void AdNewTest::Reward() {
  if (!awaiting_reward_) return;
  awaiting_reward_ = false;
  swap_to_stand_in(x2button, x2button2);
  coins += CoinsPerVideo;
  // Writes the whole sum, since counter stays as awake read it: from 120, the first video saves
  // 130 and the second 140.
  engine().prefs().set<float>(keys::Coins, counter + coins);
}

void AdNewTest::LoadVideoAd() { video_->load(eng::ad_settings(engine()).reward_based_unit); }

}  // namespace game
