#pragma once
// The stats shop: coins buy steps of health, energy, resistance, damage and speed, on top of the
// base values. StatsShop (below level 60) and StatsShopAfterLvl60 are this one behaviour with
// their own prices; they share every save key, so what is bought on one shows on the other.
//
// Every frame the screen re-reads the bought values, Upgrades and the balance and disables each
// button whose price the balance no longer covers, or whose stat is at its cap; it never enables
// one again during a visit (only Ressset does). A purchase takes the coins, adds the step and the
// Upgrades in one save flush; a click that arrives after the button should have been disabled
// (a quick double click) buys nothing more than the balance and the caps allow.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/progression/stats_shop/stats_shop_prices.hpp"

namespace eng {
class AudioSource;
class Button;
class Text;
}  // namespace eng

namespace game {

class StatsShopBase : public eng::Component {
 public:
  explicit StatsShopBase(const StatsShopPrices& prices) : prices_(&prices) {}

  int NeverTired = 0;
  float Coins = 0;
  int Upgrades = 0;
  eng::Ref<eng::Text> CoinsT, boughtHealthT, boughtEnergyT, boughtResistT, boughtDamageT, boughtSpeedT;
  float boughtHealth = 0, boughtEnergy = 0, boughtResist = 0, boughtDamage = 0, boughtSpeed = 0;
  float BaseHealth = 0, BaseEnergy = 0, BaseDamage = 0;
  eng::Ref<eng::Button> HpUpgrade, EnergyUpgrade, ResistUpgrade, DamageUpgrade, SpeedUpgrade;
  eng::Ref<eng::AudioSource> LeavesSource;
  // What an energy step gives; with the never-tired skill it says why energy is not for sale.
  eng::Ref<eng::Text> EnergyStep;

  const StatsShopPrices& prices() const { return *prices_; }

  void start() override;
  void update() override;

  void UpgradeHealth();
  void UpgradeEnergy();
  void UpgradeResist();
  void UpgradeDamage();
  void UpgradeSpeed();
  // Gives back every coin spent here (Upgrades × 10) and clears the five bought values. The
  // screen's reset button asks first, through a confirm dialog.
  void Ressset();

 private:
  enum class Stat { health, energy, resist, damage, speed };
  void read_store();
  void show();
  void disable_what_cannot_be_bought();
  void upgrade(Stat stat);
  bool at_cap(Stat stat) const;
  const StatStep& offer(Stat stat) const;
  float& bought(Stat stat);
  eng::Button* button(Stat stat) const;
  const StatsShopPrices* prices_;
};

}  // namespace game
