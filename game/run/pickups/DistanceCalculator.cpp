/*
 * Works out the distance, the run's coins and the saved total afresh on each update, on top of the
 * balance that awake read once. The labels are filled before that balance is added, so they show
 * the run's coins alone while the store gets the sum.
 */
#include "game/run/pickups/DistanceCalculator.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/whole_number.hpp"

namespace game {

namespace {
constexpr float CoinDivisor = 100;  // coins = distance² / 100
}  // namespace

ENG_DESCRIBE(DistanceCalculator) {
  using D = DistanceCalculator;
  c.field("distanceText", &D::distanceText)
      .field("distanceText2", &D::distanceText2)
      .field("distanceText3", &D::distanceText3)
      .field("start", &D::start)
      .field("distance", &D::distance)
      .field("coins", &D::coins)
      .field("counter", &D::counter)
      .field("Coins", &D::Coins)
      .field("Coins2", &D::Coins2)
      .field("Coins3", &D::Coins3)
      .field("metreOffset", &D::metreOffset)
      .field("unitsPerMetre", &D::unitsPerMetre);
}

void DistanceCalculator::awake() { counter = engine().prefs().get<float>(keys::Coins, counter); }

void DistanceCalculator::update() {
  eng::PrefStore& prefs = engine().prefs();
  const float start_x = start ? start->position().x : 0;
  // With start at x 0, the object at x 52 and the default 8 and 6, this gives (0 + 52 + 8) / 6 =
  // 10. A unitsPerMetre of zero or less divides by 1 instead.
  distance = (start_x + object().position().x + metreOffset) / (unitsPerMetre > 0 ? unitsPerMetre : 1);
  // Behind the start there is nothing to pay: the square would turn running back into coins.
  const float paid = distance > 0 ? distance : 0;
  // A distance of 10 pays 1 coin, 100 pays 100.
  coins = paid * paid / CoinDivisor;
  for (const auto& t : {distanceText.get(), distanceText2.get(), distanceText3.get()}) show_whole_number(t, paid);
  for (const auto& t : {Coins.get(), Coins2.get(), Coins3.get()}) show_whole_number(t, coins);
  if (prefs.get<float>(keys::Score, 0) < distance) prefs.set<float>(keys::Score, distance);
  // counter must keep the value from awake: adding the last saved total here would pay the run
  // again every frame.
  coins += counter;
  prefs.set<float>(keys::Coins, coins);
}

}  // namespace game
