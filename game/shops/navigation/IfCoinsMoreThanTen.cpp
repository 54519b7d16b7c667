/*
 * Decides in start whether the hint plays: it loads level and coins, then enables the animator on
 * its own object when the coins reach the price for that level. Nothing here disables the
 * animator, so one already enabled stays so.
 */
#include "game/shops/navigation/IfCoinsMoreThanTen.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/render/animator.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(IfCoinsMoreThanTen) {
  c.field("anim", &IfCoinsMoreThanTen::anim)
      .field("Coins", &IfCoinsMoreThanTen::Coins)
      .field("lvl", &IfCoinsMoreThanTen::lvl);
}

void IfCoinsMoreThanTen::start() {
  const eng::PrefStore& p = engine().prefs();
  lvl = p.get<int>(keys::lvl, lvl);
  Coins = p.get<float>(keys::Coins, Coins);
  anim = object().get_component<eng::Animator>();
  eng::Animator* a = anim.get();
  if (!a) return;
  // The level ranges do not overlap: 50 coins enable it at level 59 but not at level 60.
  if (Coins >= PriceFromLevel60 && lvl >= LaterShopLevel) a->set_enabled(true);
  if (Coins >= PriceBelowLevel60 && lvl < LaterShopLevel) a->set_enabled(true);
}

}  // namespace game
