/*
 * Adds the shops' component classes to the engine's class registry in one call, covering skills,
 * navigation, bonus and dash tree. It hands over types only: no component is created and no saved
 * value is read here.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/shops/bonus/BonusLevelStatus.hpp"
#include "game/shops/bonus/BonusShop.hpp"
#include "game/shops/dash_tree/BuyDashForcer.hpp"
#include "game/shops/dash_tree/DashNodeStatus.hpp"
#include "game/shops/dash_tree/ManaDashTree.hpp"
#include "game/shops/navigation/AnimatorScale.hpp"
#include "game/shops/navigation/GoSpeedShop.hpp"
#include "game/shops/navigation/GodShop.hpp"
#include "game/shops/navigation/Goshop.hpp"
#include "game/shops/navigation/GrassSHOPP.hpp"
#include "game/shops/navigation/IfCoinsMoreThanTen.hpp"
#include "game/shops/navigation/MMoney.hpp"
#include "game/shops/navigation/MScore.hpp"
#include "game/shops/navigation/PopUpWindowScript.hpp"
#include "game/shops/navigation/PortraitPlace.hpp"
#include "game/shops/navigation/ShopButtons.hpp"
#include "game/shops/navigation/ShowCrystals.hpp"
#include "game/shops/skills/SkillsShop.hpp"

namespace game {

// Each add names its class as a template argument, so a new shop component needs both its header
// included above and its own line here; without that line this function leaves the class unknown
// to r.
void register_shops_classes(eng::ClassRegistry& r) {
  r.add<SkillsShop>();
  r.add<GoSpeedShop>();
  r.add<GodShop>();
  r.add<Goshop>();
  r.add<ShopButtons>();
  r.add<PopUpWindowScript>();
  r.add<AnimatorScale>();
  r.add<PortraitPlace>();
  r.add<ShowCrystals>();
  r.add<MMoney>();
  r.add<MScore>();
  r.add<IfCoinsMoreThanTen>();
  r.add<GrassSHOPP>();
  r.add<BonusShop>();
  r.add<BonusLevelStatus>();
  r.add<ManaDashTree>();
  r.add<BuyDashForcer>();
  r.add<DashNodeStatus>();
}

}  // namespace game
