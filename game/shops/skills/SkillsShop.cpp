#include "game/shops/skills/SkillsShop.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"
#include "game/progression/level/level_points.hpp"
#include "game/shops/common/saved_fields.hpp"
#include "game/shops/common/screen_refs.hpp"
#include "game/shops/stats_shop/bought_stats.hpp"

namespace game {

ENG_DESCRIBE(SkillsShop) {
  using S = SkillsShop;
  // A level costs at least one point (a price of 0 could never be paid through the purchase), and
  // no more than the save can hold; coin prices are amounts of the coin range.
  const eng::Range points_price{1, 1'000'000};
  const eng::Range coin_price{0, 1e9};
  c.field("LeavesSource", &S::LeavesSource)
      .field("Coins", &S::Coins)
      .field("lvlpoints", &S::lvlpoints)
      .field("usedlvlpoints", &S::usedlvlpoints)
      .field("lvlpointsT", &S::lvlpointsT)
      .field("InvisLvl", &S::InvisLvl)
      .field("WallLvl", &S::WallLvl)
      .field("NeverTired", &S::NeverTired)
      .field("FireAttack", &S::FireAttack)
      .field("IceAttack", &S::IceAttack)
      .field("InvisPriceForLvl1", &S::InvisPriceForLvl1, coin_price)
      .field("InvisPriceForLvl2", &S::InvisPriceForLvl2, coin_price)
      .field("WallPriceForLvl1", &S::WallPriceForLvl1, coin_price)
      .field("WallPriceForLvl2", &S::WallPriceForLvl2, coin_price)
      .field("NeverTiredPrice", &S::NeverTiredPrice, coin_price)
      .field("InvisPointsPriceForLvl1", &S::InvisPointsPriceForLvl1, points_price)
      .field("InvisPointsPriceForLvl2", &S::InvisPointsPriceForLvl2, points_price)
      .field("WallPointsPriceForLvl1", &S::WallPointsPriceForLvl1, points_price)
      .field("WallPointsPriceForLvl2", &S::WallPointsPriceForLvl2, points_price)
      .field("NeverTiredLvlPointsPrice", &S::NeverTiredLvlPointsPrice, points_price)
      .field("FireAttackPointsPriceLvl1", &S::FireAttackPointsPriceLvl1, points_price)
      .field("IceAttackPointsPriceLvl1", &S::IceAttackPointsPriceLvl1, points_price)
      .field("InvisButtonBuyLvl1", &S::InvisButtonBuyLvl1)
      .field("InvisButtonBuyLvl2", &S::InvisButtonBuyLvl2)
      .field("WallButtonBuyLvl1", &S::WallButtonBuyLvl1)
      .field("WallButtonBuyLvl2", &S::WallButtonBuyLvl2)
      .field("NeverTiredButtonBuy", &S::NeverTiredButtonBuy)
      .field("BackToNormalButtonBuy", &S::BackToNormalButtonBuy)
      .field("FireAttackButtonBuyLvl1", &S::FireAttackButtonBuyLvl1)
      .field("IceAttackButtonBuyLvl1", &S::IceAttackButtonBuyLvl1)
      .field("InvisPanelLvl0to1", &S::InvisPanelLvl0to1)
      .field("InvisPanelLvl1to2", &S::InvisPanelLvl1to2)
      .field("InvisPanelLvl2to3", &S::InvisPanelLvl2to3)
      .field("WallPanelLvl0to1", &S::WallPanelLvl0to1)
      .field("WallPanelLvl1to2", &S::WallPanelLvl1to2)
      .field("WallPanelLvl2to3", &S::WallPanelLvl2to3)
      .field("NeverTiredPanel", &S::NeverTiredPanel)
      .field("NeverTiredPanelBought", &S::NeverTiredPanelBought)
      .field("FireAttackPanelLvl0to1", &S::FireAttackPanelLvl0to1)
      .field("FireAttackPanelLvl1", &S::FireAttackPanelLvl1)
      .field("FireAttackPanelForbidden", &S::FireAttackPanelForbidden)
      .field("IceAttackPanelLvl0to1", &S::IceAttackPanelLvl0to1)
      .field("IceAttackPanelLvl1", &S::IceAttackPanelLvl1)
      .field("IceAttackPanelForbidden", &S::IceAttackPanelForbidden)
      .field("boughtHealth", &S::boughtHealth)
      .field("boughtEnergy", &S::boughtEnergy)
      .field("boughtResist", &S::boughtResist)
      .field("boughtDamage", &S::boughtDamage)
      .field("boughtSpeed", &S::boughtSpeed)
      .field("Upgrades", &S::Upgrades)
      .field("StatsRefundT", &S::StatsRefundT)
      .op("UpgradeInvisToLvl1", &S::UpgradeInvisToLvl1)
      .op("UpgradeInvisToLvl2", &S::UpgradeInvisToLvl2)
      .op("UpgradeWallToLvl1", &S::UpgradeWallToLvl1)
      .op("UpgradeWallToLvl2", &S::UpgradeWallToLvl2)
      .op("UpgradeNeverTired", &S::UpgradeNeverTired)
      .op("UpgradeFireAttack", &S::UpgradeFireAttack)
      .op("UpgradeIceAttack", &S::UpgradeIceAttack)
      .op("ResetLvlPoints", &S::ResetLvlPoints)
      .op("ResetForNeverTired", &S::ResetForNeverTired);
}

namespace {

constexpr const eng::IntKey* skill_keys[] = {&keys::InvisLvl, &keys::WallLvl, &keys::NeverTired, &keys::FireAttack,
                                             &keys::IceAttack};
using screen::enable;
using screen::put;
using screen::show;

std::string whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

// The label of an offer's buy button says why it is off while the points are short: "Need 7" (points more).
void explain(const eng::Ref<eng::Button>& b, bool offered, int points, int price) {
  eng::Button* button = b.get();
  if (!button || !offered) return;
  for (eng::GameObject* child : button->object().children()) {
    if (child->name() != "Text") continue;
    if (eng::Text* label = child->get_component<eng::Text>()) {
      const std::string s = points >= price ? "Buy" : "Need " + std::to_string(price - points);
      if (label->text != s) label->set_text(s);
    }
  }
}

}  // namespace

// One level on sale: its key, the level it needs before it, the level it gives, its price in points,
// and the attack that closes it when owned.
struct SkillsShop::Offer {
  eng::IntKey key;
  int from;
  int to;
  int price;
  const eng::IntKey* excluded_by;  // nullptr: nothing closes it
};

void SkillsShop::start() {
  if (eng::GameObject* sound = scene().find("CoinSound")) LeavesSource = sound->get_component<eng::AudioSource>();
  read();
  refund_coin_levels();
  read_bought_stats(engine().prefs(), *this);
  refresh();
}

void SkillsShop::read() {
  read_saved(engine().prefs(), {{keys::Coins, &Coins},
                                {keys::lvlpoints, &lvlpoints},
                                {keys::usedlvlpoints, &usedlvlpoints},
                                {keys::InvisLvl, &InvisLvl},
                                {keys::WallLvl, &WallLvl},
                                {keys::NeverTired, &NeverTired},
                                {keys::FireAttack, &FireAttack},
                                {keys::IceAttack, &IceAttack}});
}

void SkillsShop::refund_coin_levels() {
  // Levels held while no point was ever spent here were bought with coins: they go back for them.
  if (usedlvlpoints != 0) return;
  eng::PrefStore& prefs = engine().prefs();
  auto give_back = [&](const eng::IntKey& key, float coins) {
    Coins += refund(prefs, {keys::Coins, coins}, [&key](eng::PrefStore& p) { p.set(key, 0); });
  };
  if (InvisLvl == 1) give_back(keys::InvisLvl, InvisPriceForLvl1);
  if (InvisLvl == 2) give_back(keys::InvisLvl, InvisPriceForLvl1 + InvisPriceForLvl2);
  if (WallLvl == 1) give_back(keys::WallLvl, WallPriceForLvl1);
  if (WallLvl == 2) give_back(keys::WallLvl, WallPriceForLvl1 + WallPriceForLvl2);
  if (NeverTired == 1) give_back(keys::NeverTired, NeverTiredPrice);
  read();
}

void SkillsShop::update() {
  read();
  read_bought_stats(engine().prefs(), *this);
  refresh();
}

void SkillsShop::refresh() {
  put(lvlpointsT, std::to_string(lvlpoints));
  const int points = lvlpoints;

  // A level's button opens only on its own panel, with the level before it owned and the points there.
  show(InvisPanelLvl0to1, InvisLvl == 0);
  show(InvisPanelLvl1to2, InvisLvl == 1);
  show(InvisPanelLvl2to3, InvisLvl >= 2);
  enable(InvisButtonBuyLvl1, InvisLvl == 0 && points >= InvisPointsPriceForLvl1);
  enable(InvisButtonBuyLvl2, InvisLvl == 1 && points >= InvisPointsPriceForLvl2);

  show(WallPanelLvl0to1, WallLvl == 0);
  show(WallPanelLvl1to2, WallLvl == 1);
  show(WallPanelLvl2to3, WallLvl >= 2);
  enable(WallButtonBuyLvl1, WallLvl == 0 && points >= WallPointsPriceForLvl1);
  enable(WallButtonBuyLvl2, WallLvl == 1 && points >= WallPointsPriceForLvl2);

  show(NeverTiredPanel, NeverTired != 1);
  show(NeverTiredPanelBought, NeverTired == 1);
  enable(NeverTiredButtonBuy, NeverTired != 1 && points >= NeverTiredLvlPointsPrice);
  const float stats_refund = static_cast<float>(std::max(0, Upgrades)) * 10.f;
  const bool stats_bought =
      Upgrades > 0 || boughtHealth > 0 || boughtEnergy > 0 || boughtResist > 0 || boughtDamage > 0 || boughtSpeed > 0;
  enable(BackToNormalButtonBuy, NeverTired == 1 && stats_bought);
  put(StatsRefundT, "+" + whole(stats_refund));

  // Owning one attack covers the other's offer.
  show(FireAttackPanelLvl0to1, FireAttack != 1);
  show(FireAttackPanelLvl1, FireAttack == 1);
  show(IceAttackPanelForbidden, FireAttack == 1);
  show(IceAttackPanelLvl0to1, IceAttack != 1);
  show(IceAttackPanelLvl1, IceAttack == 1);
  show(FireAttackPanelForbidden, IceAttack == 1);
  enable(FireAttackButtonBuyLvl1, FireAttack == 0 && IceAttack == 0 && points >= FireAttackPointsPriceLvl1);
  enable(IceAttackButtonBuyLvl1, IceAttack == 0 && FireAttack == 0 && points >= IceAttackPointsPriceLvl1);

  explain(InvisButtonBuyLvl1, InvisLvl == 0, points, InvisPointsPriceForLvl1);
  explain(InvisButtonBuyLvl2, InvisLvl == 1, points, InvisPointsPriceForLvl2);
  explain(WallButtonBuyLvl1, WallLvl == 0, points, WallPointsPriceForLvl1);
  explain(WallButtonBuyLvl2, WallLvl == 1, points, WallPointsPriceForLvl2);
  explain(NeverTiredButtonBuy, NeverTired != 1, points, NeverTiredLvlPointsPrice);
  explain(FireAttackButtonBuyLvl1, FireAttack == 0 && IceAttack == 0, points, FireAttackPointsPriceLvl1);
  explain(IceAttackButtonBuyLvl1, IceAttack == 0 && FireAttack == 0, points, IceAttackPointsPriceLvl1);
}

void SkillsShop::play() {
  if (eng::AudioSource* s = LeavesSource.get()) s->play();
}

void SkillsShop::buy(const Offer& offer) {
  const auto open = [offer](const eng::PrefStore& prefs) {
    if (prefs.get<int>(offer.key, 0) != offer.from) return false;
    return offer.excluded_by == nullptr || prefs.get(*offer.excluded_by, 0) == 0;
  };
  const auto write = [offer](eng::PrefStore& prefs) {
    prefs.set<int>(offer.key, offer.to);
    const int64_t used = static_cast<int64_t>(std::max(0, prefs.get<int>(keys::usedlvlpoints, 0))) + offer.price;
    prefs.set<int>(keys::usedlvlpoints, static_cast<int>(std::min<int64_t>(used, 1'000'000)));
  };
  if (buy_with_points(engine().prefs(), keys::lvlpoints, offer.price, write, open) == PurchaseResult::bought) play();
  read();
  refresh();
}

void SkillsShop::UpgradeInvisToLvl1() { buy({keys::InvisLvl, 0, 1, InvisPointsPriceForLvl1, {}}); }
void SkillsShop::UpgradeInvisToLvl2() { buy({keys::InvisLvl, 1, 2, InvisPointsPriceForLvl2, {}}); }
void SkillsShop::UpgradeWallToLvl1() { buy({keys::WallLvl, 0, 1, WallPointsPriceForLvl1, {}}); }
void SkillsShop::UpgradeWallToLvl2() { buy({keys::WallLvl, 1, 2, WallPointsPriceForLvl2, {}}); }
void SkillsShop::UpgradeNeverTired() { buy({keys::NeverTired, 0, 1, NeverTiredLvlPointsPrice, {}}); }
void SkillsShop::UpgradeFireAttack() { buy({keys::FireAttack, 0, 1, FireAttackPointsPriceLvl1, &keys::IceAttack}); }
void SkillsShop::UpgradeIceAttack() { buy({keys::IceAttack, 0, 1, IceAttackPointsPriceLvl1, &keys::FireAttack}); }

void SkillsShop::ResetLvlPoints() {
  eng::PrefStore& prefs = engine().prefs();
  // The count of points spent here is what the skills cost: exactly that comes back.
  refund_level_points(prefs, std::max(0, prefs.get<int>(keys::usedlvlpoints, 0)), [](eng::PrefStore& p) {
    p.set<int>(keys::usedlvlpoints, 0);
    for (const eng::IntKey* key : skill_keys) p.set(*key, 0);
  });
  read();
  refresh();
}

void SkillsShop::ResetForNeverTired() {
  // Upgrades counts the coins spent in the stats shop in tens: exactly that comes back.
  refund_bought_stats(engine().prefs());
  Upgrades = 0;
  boughtHealth = boughtEnergy = boughtResist = boughtDamage = boughtSpeed = 0;
  play();
  read();
  refresh();
}

}  // namespace game
