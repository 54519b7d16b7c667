#pragma once
// The skills shop: level points buy invisibility and the wall (two levels each), never tired, and
// one of the fire and ice attacks (owning one closes the other). Points spent here are counted, so
// ResetLvlPoints gives all of them back. At opening, skill levels from the time they were sold for
// coins (found while no point was ever spent here) are turned back into their coins; and
// ResetForNeverTired gives back the coins spent in the stats shop, whose energy never tired makes
// pointless.
//
// Every purchase goes through the save: it is paid and written in one transaction, and only while
// its offer is open (the level before it owned, the other attack not owned, the points there), so
// quick repeated clicks can neither overdraw the points nor buy a level twice.
#include <array>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class AudioSource;
class Button;
class GameObject;
class PrefStore;
class Text;
}  // namespace eng

namespace game {

class SkillsShop : public eng::Component {
  ENG_COMPONENT(SkillsShop)
 public:
  eng::Ref<eng::AudioSource> LeavesSource;  // the purchase sound, on the object named "CoinSound"
  float Coins = 0;
  int lvlpoints = 0;
  int usedlvlpoints = 0;
  eng::Ref<eng::Text> lvlpointsT;
  // The skills, in the order of Skills: their levels as last read (InvisLvl, WallLvl, NeverTired,
  // FireAttack, IceAttack).
  enum Skill { Invis, Wall, NeverTiredSkill, Fire, Ice, Skills };
  std::array<int, Skills> levels{};
  // Coin prices of the levels once sold for coins (InvisPriceForLvl1, InvisPriceForLvl2,
  // WallPriceForLvl1, WallPriceForLvl2, NeverTiredPrice): what the opening refund gives back.
  std::array<float, 5> coin_price{200, 2000, 1000, 10000, 5000};
  // What each level on sale costs in level points (InvisPointsPriceForLvl1 …), and its buy button
  // (InvisButtonBuyLvl1 …), in the order of the offer table in SkillsShop.cpp.
  std::array<int, 7> points_price{10, 10, 20, 20, 50, 20, 20};
  std::array<eng::Ref<eng::Button>, 7> buy_button;
  eng::Ref<eng::Button> BackToNormalButtonBuy;  // with never tired: refund the stats shop
  eng::Ref<eng::GameObject> InvisPanelLvl0to1;
  eng::Ref<eng::GameObject> InvisPanelLvl1to2;
  eng::Ref<eng::GameObject> InvisPanelLvl2to3;
  eng::Ref<eng::GameObject> WallPanelLvl0to1;
  eng::Ref<eng::GameObject> WallPanelLvl1to2;
  eng::Ref<eng::GameObject> WallPanelLvl2to3;
  eng::Ref<eng::GameObject> NeverTiredPanel;
  eng::Ref<eng::GameObject> NeverTiredPanelBought;
  eng::Ref<eng::GameObject> FireAttackPanelLvl0to1;
  eng::Ref<eng::GameObject> FireAttackPanelLvl1;
  eng::Ref<eng::GameObject> FireAttackPanelForbidden;
  eng::Ref<eng::GameObject> IceAttackPanelLvl0to1;
  eng::Ref<eng::GameObject> IceAttackPanelLvl1;
  eng::Ref<eng::GameObject> IceAttackPanelForbidden;
  float boughtHealth = 0;
  float boughtEnergy = 0;
  float boughtResist = 0;
  float boughtDamage = 0;
  float boughtSpeed = 0;
  int Upgrades = 0;
  // Optional read-outs: the coins the stats-shop refund would give back.
  eng::Ref<eng::Text> StatsRefundT;

  // Buys level on sale i (the operations UpgradeInvisToLvl1 … UpgradeIceAttack).
  void buy(int i);
  // Every skill back to 0 and every point spent on them back.
  void ResetLvlPoints();
  // The stats shop's purchases undone and their coins given back.
  void ResetForNeverTired();

  void start() override;
  void update() override;

 private:
  void read();
  void refund_coin_levels();
  void refresh();
  void play();
};

}  // namespace game
