#pragma once
// The arena's plain payout, on the object named "Admod". From its creation on it keeps the saved
// coins at what was owned then plus the arena's payout, every frame, and shows the payout. Its
// first write is saved at once, with the experience the payout earns, in one flush.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Text;
}

namespace game {

class PvECoinsGiver : public eng::Component {
  ENG_COMPONENT(PvECoinsGiver)
 public:
  float coins = 0;    // the payout, then the running total
  float Rcoins = 0;   // the arena's payout in coins
  float counter = 0;  // coins owned when it was created
  eng::Ref<eng::Text> Coins;
  eng::Ref<eng::Text> Coins2;
  eng::Ref<eng::Text> Coins3;

  bool paid() const { return paid_; }

  void awake() override;
  void update() override;

 private:
  bool paid_ = false;  // the first write has been flushed and its experience awarded
};

// The payout as the texts show it: a whole number.
void show_coins(const eng::Ref<eng::Text>& text, float amount);

}  // namespace game
