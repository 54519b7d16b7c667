#pragma once
// The shop hub's two tabs: the character shop and the bonus shop, one shown at a time, each tab
// button with a selected and an unselected look.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class ShopButtons : public eng::Component {
  ENG_COMPONENT(ShopButtons)
 public:
  eng::Ref<eng::GameObject> CharactersShop;
  eng::Ref<eng::GameObject> BonusesShop;
  eng::Ref<eng::GameObject> CharactersShopActive;
  eng::Ref<eng::GameObject> CharactersShopPassive;
  eng::Ref<eng::GameObject> BonusShopActive;
  eng::Ref<eng::GameObject> BonusShopPassive;

  void OpenBonusesShop();
  void OpenCharactersShop();
};

}  // namespace game
