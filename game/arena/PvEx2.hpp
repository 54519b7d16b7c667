#pragma once
// The arena's doubled payout, switched on once the double-reward video has paid. Half a second
// after its creation, Reward writes the coins owned when it was created plus the arena's payout
// once more, and switches the plain payer off: with the plain payer active before it, that is
// the coins owned before the arena plus twice the payout, which its texts show.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class PvEx2 : public eng::Component {
  ENG_COMPONENT(PvEx2)
 public:
  float coins = 0;
  float coinstost = 0;  // the doubled payout shown
  float Rcoins = 0;
  float counter = 0;  // coins owned when it was created
  eng::Ref<eng::Text> Coins;
  eng::Ref<eng::Text> Coins2;
  eng::Ref<eng::Text> Coins3;
  eng::Ref<eng::GameObject> oldscript;  // the plain payer's object, switched off after the payout

  void Reward();
  bool rewarded() const { return rewarded_; }

  void awake() override;
  void start() override;

 private:
  bool rewarded_ = false;        // a second Reward (a script, a second invoke) pays nothing more
  bool plain_had_paid_ = false;  // the plain payer had written its total when this was created
};

}  // namespace game
