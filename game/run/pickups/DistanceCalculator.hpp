#pragma once
// The coin counter, for scenes that pay coins for distance instead of counting crystals: coins
// owned at the start plus the square of the distance over 100, rewritten every frame (never added
// twice), and the best distance raised as it goes.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class DistanceCalculator : public eng::Component {
  ENG_COMPONENT(DistanceCalculator)
 public:
  eng::Ref<eng::Text> distanceText;
  eng::Ref<eng::Text> distanceText2;
  eng::Ref<eng::Text> distanceText3;
  eng::Ref<eng::GameObject> start;
  float distance = 0;
  float coins = 0;    // this run's coins, then the running total
  float counter = 0;  // coins owned when the scene began
  eng::Ref<eng::Text> Coins;
  eng::Ref<eng::Text> Coins2;
  eng::Ref<eng::Text> Coins3;
  // World units to the counter's metres for the layout that carries it: (x of start + x +
  // metreOffset) / unitsPerMetre. The run scene pays on a tenth of the run's metres (250 units to
  // the 25 of the run counter), so that the coins, which grow with the square, pace the shops over
  // a good player's first two weeks.
  float metreOffset = 8;
  float unitsPerMetre = 6;

  void awake() override;
  void update() override;
};

}  // namespace game
