#pragma once
// The arena's end: when the hero falls (its death sequence shows `Panel`) or the player leaves,
// the waves stop, the fight's coins go to the plain payer on "Admod" (switched on then), and the
// end screen shows what was won with the ways back to the menu and to the run. Its x2 button plays
// the double-reward video; a video watched to its end switches the doubled payout on, once,
// however often the network reports the reward.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "game/ads/video_flow.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Button;
class RewardedAd;
class Text;
}  // namespace eng

namespace game {

class ArenaCrowd;
class PvECoinsGiver;

class ArenaEndScreen : public eng::Component, public VideoFlow {
  ENG_COMPONENT(ArenaEndScreen)
 public:
  eng::Ref<eng::GameObject> Hero;
  eng::Ref<eng::GameObject> Spawner;      // switched off at the end: no more waves
  eng::Ref<ArenaCrowd> Crowd;             // what the fight earned
  eng::Ref<eng::GameObject> Panel;        // the end screen; the hero's death sequence shows it too
  eng::Ref<eng::GameObject> Controls;     // the fight's buttons, hidden at the end
  eng::Ref<PvECoinsGiver> Payer;          // on "Admod", switched on at the end
  eng::Ref<eng::GameObject> DoublePayer;  // carries PvEx2, switched on by the video
  eng::Ref<eng::Text> Title;
  eng::Ref<eng::Text> Summary;
  eng::Ref<eng::Button> x2button;
  std::string VideoAdID;  // empty: the settings' double-reward ad unit

  bool Ended = false;
  bool Left = false;    // the player left (else the hero fell)
  bool reward = false;  // the video has paid (set by the network's callback)
  bool used = false;    // the doubled payout has been switched on
  float Timer = 0;      // seconds since the last ad check on the end screen

  void Leave();
  void ShowVideoAd();
  void ToMenu();
  void ToRun();
  bool ad_loaded() const;
  const eng::Button* video_button() const override;
  std::string_view greyed_reason() const override;

  void awake() override;
  void start() override;
  void update() override;

 private:
  void End(bool left);
  std::shared_ptr<eng::RewardedAd> ad_;
};

}  // namespace game
