/*
 * Waits for the panel to appear or Leave() to be called, then ends the fight once through End(),
 * which fixes the winnings and hands them to Payer. The rewarded ad is requested in start(), but
 * Ended keeps ShowVideoAd() from playing it during the fight. After the end, update() retries the
 * ad, turns a reported reward into the doubled payout and decides each frame whether the x2 button
 * can be pressed.
 */
#include "game/arena/ArenaEndScreen.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_rules.hpp"
#include "game/ads/reward_link.hpp"
#include "game/arena/ArenaCrowd.hpp"
#include "game/arena/PvECoinsGiver.hpp"
#include "game/run/scene_flow.hpp"

namespace game {

ENG_DESCRIBE(ArenaEndScreen) {
  using A = ArenaEndScreen;
  c.field("Hero", &A::Hero)
      .field("Spawner", &A::Spawner)
      .field("Crowd", &A::Crowd)
      .field("Panel", &A::Panel)
      .field("Controls", &A::Controls)
      .field("Payer", &A::Payer)
      .field("DoublePayer", &A::DoublePayer)
      .field("Title", &A::Title)
      .field("Summary", &A::Summary)
      .field("x2button", &A::x2button)
      .field("VideoAdID", &A::VideoAdID)
      .field("Ended", &A::Ended)
      .field("Left", &A::Left)
      .field("reward", &A::reward)
      .field("used", &A::used)
      .field("Timer", &A::Timer)
      .readonly("loaded", &A::ad_loaded)
      .op("Leave", &A::Leave)
      .op("ShowVideoAd", &A::ShowVideoAd)
      .op("ToMenu", &A::ToMenu)
      .op("ToRun", &A::ToRun);
}

namespace {
// Rounds halves away from zero, 2.5 to 3; 32 characters hold any 64-bit integer.
std::string whole(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::lround(v)));
  return std::string(buf, r.ptr);
}
}  // namespace

void ArenaEndScreen::awake() {
  const eng::AdSettings& s = eng::ad_settings(engine());
  if (VideoAdID.empty()) VideoAdID = s.double_reward_unit;
  eng::ad_provider(engine()).initialize(s.app_id);
}

void ArenaEndScreen::start() {
  ad_ = eng::ad_provider(engine()).create_rewarded_ad(VideoAdID);
  // The callback only raises a flag; update() acts on it, and used keeps a second report from
  // switching the payout on again.
  on_reward_while_alive(*ad_, *this,
                        [](ArenaEndScreen& e, eng::RewardedAd&, const eng::AdReward&) { e.reward = true; });
  ad_->load();
}

bool ArenaEndScreen::ad_loaded() const { return video_ready(ad_); }

const eng::Button* ArenaEndScreen::video_button() const { return x2button.get(); }

std::string_view ArenaEndScreen::greyed_reason() const {
  // The order matters: a video already watched needs no reason, and a lack of coins outranks a
  // missing ad, since no ad could enable the button then.
  if (used || reward) return {};
  if (!(Payer && Payer->Rcoins > 0)) return "Win coins first";
  return ad_loaded() ? std::string_view{} : NoVideoNow;
}

void ArenaEndScreen::update() {
  // The hero's death sequence ends by showing the panel.
  if (!Ended && Panel && Panel->active_in_hierarchy()) End(false);
  if (!Ended) return;
  // A request the network could not fill is asked again now and then, as the run's videos do.
  Timer += time().frame_delta;
  // Timer counts only after the end, so the first retry comes about 24 seconds into the end
  // screen.
  if (Timer >= ad_rules::DoubleRewardCheckSeconds) {
    Timer = 0;
    if (!used && !ad_loaded()) reload_video(ad_, x2button.get());
  }
  if (reward && !used) {
    used = true;
    if (DoublePayer) DoublePayer->set_active(true);
  }
  const bool has_payout = Payer && Payer->Rcoins > 0;
  // Set afresh each frame, which lifts the greying done by reload_video() once an ad is ready.
  if (eng::Button* b = x2button.get()) b->set_interactable(!used && has_payout && ad_loaded());
}

void ArenaEndScreen::Leave() {
  if (!Ended) End(true);
}

void ArenaEndScreen::End(bool left) {
  // Set before the panel is shown below: update() would otherwise take a panel opened by Leave()
  // for the hero's fall and end the fight again.
  Ended = true;
  Left = left;
  if (Spawner) Spawner->set_active(false);
  if (Controls) Controls->set_active(false);
  // The hero walks out of the arena; a fallen one stays where it lies.
  if (left && Hero) Hero->set_active(false);
  const ArenaCrowd* crowd = Crowd.get();
  const float won = crowd ? crowd->coins_won() : 0;
  if (PvECoinsGiver* p = Payer.get()) {
    // The amount goes in before the object is switched on, so the payer does not start with an old
    // one. Without a crowd it is 0.
    p->Rcoins = won;
    p->object().set_active(true);
  }
  if (Title) Title->set_text(left ? "You left the arena" : "You fell in the arena");
  if (Summary && crowd)
    Summary->set_text("Beaten " + whole(float(crowd->Defeated)) + " of " + whole(float(crowd->Appeared)));
  if (Panel) Panel->set_active(true);
  // The video is offered only when there is a payout to double; ask for one if none is ready.
  if (won > 0 && !ad_loaded()) reload_video(ad_, x2button.get());
}

void ArenaEndScreen::ShowVideoAd() {
  if (!Ended || used) return;
  show_or_reload(ad_, x2button.get());
}

void ArenaEndScreen::ToMenu() { load_menu(*this); }
void ArenaEndScreen::ToRun() { load_run(*this); }

}  // namespace game
