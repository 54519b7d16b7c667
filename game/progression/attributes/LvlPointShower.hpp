#pragma once
// The attribute screen: the unspent level points, the four attributes (stamina, intellect,
// strength, dexterity) and the seven bonuses they give. Each attribute button moves one point into
// its attribute; Reset gives every point back.
//
// The save is the truth for the points: the skills shop on the same screen spends them too, so the
// screen re-reads them every frame instead of writing its own count over the other's purchases, and
// a step pays its point and raises its attribute in one save transaction (a second click in the
// same frame finds the point already gone).
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/prefs/pref_key.hpp"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class LvlPointShower : public eng::Component {
  ENG_COMPONENT(LvlPointShower)
 public:
  eng::Ref<eng::Text> lvlPointsShower;
  int lvlpoints = 0;
  int Sta = 0;
  int Int = 0;
  int Str = 0;
  int Dex = 0;
  eng::Ref<eng::Text> StaText;
  eng::Ref<eng::Text> IntText;
  eng::Ref<eng::Text> StrText;
  eng::Ref<eng::Text> DexText;
  eng::Ref<eng::Button> StaButton;
  eng::Ref<eng::Button> IntButton;
  eng::Ref<eng::Button> StrButton;
  eng::Ref<eng::Button> DexButton;
  float HealthPer = 0;
  float ManaPer = 0;
  float DamagePer = 0;
  float SpeedPer = 0;
  float DefensePer = 0;
  float CritChancePer = 0;
  float CritDamagePer = 0;
  eng::Ref<eng::Text> HealthPer1;
  eng::Ref<eng::Text> ManaPer1;
  eng::Ref<eng::Text> DamagePer1;
  eng::Ref<eng::Text> SpeedPer1;
  eng::Ref<eng::Text> DefensePer1;
  eng::Ref<eng::Text> CritChancePer1;
  eng::Ref<eng::Text> CritDamagePer1;

  void StaUpgrade();
  void IntUpgrade();
  void StrUpgrade();
  void DexUpgrade();
  // Gives back every point held in the four attributes.
  void Reset();

  void awake() override;
  void update() override;

 private:
  void upgrade(const eng::IntKey& key);
  void read();
  void show();
};

}  // namespace game
