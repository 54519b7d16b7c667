/*
 * Each of the two operations writes the full state of both tabs: two panels and four button looks.
 * No current tab is remembered and nothing is set at start, so the scene's own setup shows until a
 * tab is pressed.
 */
#include "game/shops/navigation/ShopButtons.hpp"

#include "engine/core/describe.hpp"

namespace game {

ENG_DESCRIBE(ShopButtons) {
  c.field("CharactersShop", &ShopButtons::CharactersShop)
      .field("BonusesShop", &ShopButtons::BonusesShop)
      .field("CharactersShopActive", &ShopButtons::CharactersShopActive)
      .field("CharactersShopPassive", &ShopButtons::CharactersShopPassive)
      .field("BonusShopActive", &ShopButtons::BonusShopActive)
      .field("BonusShopPassive", &ShopButtons::BonusShopPassive)
      .op("OpenBonusesShop", &ShopButtons::OpenBonusesShop)
      .op("OpenCharactersShop", &ShopButtons::OpenCharactersShop);
}

namespace {
// A reference that is not set is skipped, and the other objects still switch.
void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->set_active(on);
}
}  // namespace

// Sets all six objects whatever was shown before, so pressing the open tab again changes nothing.
void ShopButtons::OpenBonusesShop() {
  show(BonusesShop, true);
  show(CharactersShop, false);
  show(BonusShopActive, true);
  show(BonusShopPassive, false);
  show(CharactersShopActive, false);
  show(CharactersShopPassive, true);
}

// The mirror of OpenBonusesShop(): an object added to one has to be handled in both.
void ShopButtons::OpenCharactersShop() {
  show(CharactersShop, true);
  show(BonusesShop, false);
  show(CharactersShopActive, true);
  show(CharactersShopPassive, false);
  show(BonusShopActive, false);
  show(BonusShopPassive, true);
}

}  // namespace game
