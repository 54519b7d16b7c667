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
#include "game/screen/saved_fields.hpp"
#include "game/screen/screen_refs.hpp"
#include "game/progression/stats_shop/bought_stats.hpp"

namespace game {

namespace {

constexpr std::array<const eng::IntKey*, SkillsShop::Skills> skill_keys{&keys::InvisLvl, &keys::WallLvl, &keys::NeverTired,
                                                                        &keys::FireAttack, &keys::IceAttack};

// The skills' level fields are named as their keys.
std::vector<std::string_view> skill_names() {
  std::vector<std::string_view> v;
  for (const eng::IntKey* key : skill_keys) v.push_back(key->name());
  return v;
}

// The levels once sold for coins: the coin price's field, the skill and the level it gave.
struct CoinLevel {
  std::string_view price_field;
  int skill;
  int level;
};
constexpr std::array<CoinLevel, 5> CoinLevels{{{"InvisPriceForLvl1", SkillsShop::Invis, 1},
                                               {"InvisPriceForLvl2", SkillsShop::Invis, 2},
                                               {"WallPriceForLvl1", SkillsShop::Wall, 1},
                                               {"WallPriceForLvl2", SkillsShop::Wall, 2},
                                               {"NeverTiredPrice", SkillsShop::NeverTiredSkill, 1}}};

// One level on sale: its operation, the fields of its points price and of its button, the skill,
// the level it needs before and the level it gives, and the skill that closes it when owned.
struct Offer {
  std::string_view op, price_field, button_field;
  int skill, from, to;
  int excluded_by;  // -1: nothing closes it
  // Its button is offered at any level but the one it gives (never tired: a stray level still shows
  // the offer; the purchase itself only sells from `from`).
  bool offered_unless_owned = false;
};
using S = SkillsShop;
constexpr std::array<Offer, 7> Offers{{
    {"UpgradeInvisToLvl1", "InvisPointsPriceForLvl1", "InvisButtonBuyLvl1", S::Invis, 0, 1, -1},
    {"UpgradeInvisToLvl2", "InvisPointsPriceForLvl2", "InvisButtonBuyLvl2", S::Invis, 1, 2, -1},
    {"UpgradeWallToLvl1", "WallPointsPriceForLvl1", "WallButtonBuyLvl1", S::Wall, 0, 1, -1},
    {"UpgradeWallToLvl2", "WallPointsPriceForLvl2", "WallButtonBuyLvl2", S::Wall, 1, 2, -1},
    {"UpgradeNeverTired", "NeverTiredLvlPointsPrice", "NeverTiredButtonBuy", S::NeverTiredSkill, 0, 1, -1, true},
    {"UpgradeFireAttack", "FireAttackPointsPriceLvl1", "FireAttackButtonBuyLvl1", S::Fire, 0, 1, S::Ice},
    {"UpgradeIceAttack", "IceAttackPointsPriceLvl1", "IceAttackButtonBuyLvl1", S::Ice, 0, 1, S::Fire},
}};
constexpr size_t NeverTiredOffer = 4;

template <class Row, size_t N>
std::vector<std::string_view> names_of(const std::array<Row, N>& rows, std::string_view Row::*name) {
  std::vector<std::string_view> v;
  for (const Row& r : rows) v.push_back(r.*name);
  return v;
}

}  // namespace

ENG_DESCRIBE(SkillsShop) {
  // A level costs at least one point (a price of 0 could never be paid through the purchase), and
  // no more than the save can hold; coin prices are amounts of the coin range.
  const eng::Range points_price{1, 1'000'000};
  const eng::Range coin_price{0, 1e9};
  c.field("LeavesSource", &S::LeavesSource)
      .field("Coins", &S::Coins)
      .field("lvlpoints", &S::lvlpoints)
      .field("usedlvlpoints", &S::usedlvlpoints)
      .field("lvlpointsT", &S::lvlpointsT)
      .field_each({"{}", skill_names()}, &S::levels)
      .field_each({"{}", names_of(CoinLevels, &CoinLevel::price_field)}, &S::coin_price, coin_price)
      .field_each({"{}", names_of(Offers, &Offer::price_field)}, &S::points_price, points_price);
  // The buy buttons, with the stats-shop refund's after never tired's.
  for (size_t i = 0; i < Offers.size(); ++i) {
    c.field_at(std::string(Offers[i].button_field), &S::buy_button, i);
    if (i == NeverTiredOffer) c.field("BackToNormalButtonBuy", &S::BackToNormalButtonBuy);
  }
  c.field("InvisPanelLvl0to1", &S::InvisPanelLvl0to1)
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
      .op_each({"{}", names_of(Offers, &Offer::op)}, static_cast<int>(Offers.size()), &S::buy, 0)
      .op("ResetLvlPoints", &S::ResetLvlPoints)
      .op("ResetForNeverTired", &S::ResetForNeverTired);
}

namespace {

using screen::enable;
using screen::put;
using screen::show;

// Rounds down and drops the decimals: 29.9 becomes "29".
std::string whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

// The label of an offer's buy button says why it is off while the points are short: "Need 7" (points more).
void explain(const eng::Ref<eng::Button>& b, bool offered, int points, int price) {
  eng::Button* button = b.get();
  // An offer that is not on sale keeps the label it had.
  if (!button || !offered) return;
  for (eng::GameObject* child : button->object().children()) {
    // The label is found by its object's name; a text under any other name is left alone.
    if (child->name() != "Text") continue;
    if (eng::Text* label = child->get_component<eng::Text>()) {
      // With 3 points and a price of 10 this gives "Need 7"; from 10 points on it gives "Buy".
      const std::string s = points >= price ? "Buy" : "Need " + std::to_string(price - points);
      // refresh() comes here each frame, so the text is set only when it differs.
      if (label->text != s) label->set_text(s);
    }
  }
}

}  // namespace

void SkillsShop::start() {
  // A scene object named CoinSound takes precedence over the source set in the field.
  if (eng::GameObject* sound = scene().find("CoinSound")) LeavesSource = sound->get_component<eng::AudioSource>();
  // Must come before the refund, which decides from usedlvlpoints and the levels in the fields.
  read();
  refund_coin_levels();
  read_bought_stats(engine().prefs(), *this);
  refresh();
}

void SkillsShop::read() {
  read_saved(engine().prefs(), {{keys::Coins, &Coins},
                                {keys::lvlpoints, &lvlpoints},
                                {keys::usedlvlpoints, &usedlvlpoints},
                                {keys::InvisLvl, &levels[Invis]},
                                {keys::WallLvl, &levels[Wall]},
                                {keys::NeverTired, &levels[NeverTiredSkill]},
                                {keys::FireAttack, &levels[Fire]},
                                {keys::IceAttack, &levels[Ice]}});
}

void SkillsShop::refund_coin_levels() {
  // Levels held while no point was ever spent here were bought with coins: they go back for them.
  if (usedlvlpoints != 0) return;
  eng::PrefStore& prefs = engine().prefs();
  auto give_back = [&](const eng::IntKey& key, float coins) {
    Coins += refund(prefs, {keys::Coins, coins}, [&key](eng::PrefStore& p) { p.set(key, 0); });
  };
  // A skill held at a level sold for coins gives back its price and the prices of the levels below.
  for (int skill = 0; skill < Skills; ++skill) {
    const int level = levels[static_cast<size_t>(skill)];
    bool sold = false;
    float coins = 0;
    for (size_t k = 0; k < CoinLevels.size(); ++k)
      if (CoinLevels[k].skill == skill && CoinLevels[k].level <= level) {
        coins += coin_price[k];
        sold = sold || CoinLevels[k].level == level;
      }
    if (sold) give_back(*skill_keys[static_cast<size_t>(skill)], coins);
  }
  read();
}

void SkillsShop::update() {
  // Reading again each frame lets the screen follow changes saved by other components too.
  read();
  read_bought_stats(engine().prefs(), *this);
  refresh();
}

void SkillsShop::refresh() {
  put(lvlpointsT, std::to_string(lvlpoints));
  const int points = lvlpoints;

  // A level's button opens only on its own panel, with the level before it owned and the points there.
  const int InvisLvl = levels[Invis], WallLvl = levels[Wall], NeverTired = levels[NeverTiredSkill];
  const int FireAttack = levels[Fire], IceAttack = levels[Ice];

  // A level's panel shows with the level before it owned.
  show(InvisPanelLvl0to1, InvisLvl == 0);
  show(InvisPanelLvl1to2, InvisLvl == 1);
  show(InvisPanelLvl2to3, InvisLvl >= 2);
  show(WallPanelLvl0to1, WallLvl == 0);
  show(WallPanelLvl1to2, WallLvl == 1);
  show(WallPanelLvl2to3, WallLvl >= 2);
  show(NeverTiredPanel, NeverTired != 1);
  show(NeverTiredPanelBought, NeverTired == 1);
  // Owning one attack covers the other's offer.
  show(FireAttackPanelLvl0to1, FireAttack != 1);
  show(FireAttackPanelLvl1, FireAttack == 1);
  show(IceAttackPanelForbidden, FireAttack == 1);
  show(IceAttackPanelLvl0to1, IceAttack != 1);
  show(IceAttackPanelLvl1, IceAttack == 1);
  show(FireAttackPanelForbidden, IceAttack == 1);

  // A level's button opens only while it is offered (the level before it owned, the other attack
  // not) and the points are there; its label tells how many are missing.
  for (size_t i = 0; i < Offers.size(); ++i) {
    const Offer& o = Offers[i];
    const int level = levels[static_cast<size_t>(o.skill)];
    const bool offered = (o.offered_unless_owned ? level != o.to : level == o.from) &&
                         (o.excluded_by < 0 || levels[static_cast<size_t>(o.excluded_by)] == 0);
    enable(buy_button[i], offered && points >= points_price[i]);
    explain(buy_button[i], offered, points, points_price[i]);
  }
  const float stats_refund = static_cast<float>(std::max(0, Upgrades)) * 10.f;
  const bool stats_bought =
      Upgrades > 0 || boughtHealth > 0 || boughtEnergy > 0 || boughtResist > 0 || boughtDamage > 0 || boughtSpeed > 0;
  enable(BackToNormalButtonBuy, NeverTired == 1 && stats_bought);
  put(StatsRefundT, "+" + whole(stats_refund));
}

void SkillsShop::play() {
  // Without a sound source the purchase simply stays silent.
  if (eng::AudioSource* s = LeavesSource.get()) s->play();
}

void SkillsShop::buy(int i) {
  if (i < 0 || i >= static_cast<int>(Offers.size())) return;
  const Offer& offer = Offers[static_cast<size_t>(i)];
  const eng::IntKey& key = *skill_keys[static_cast<size_t>(offer.skill)];
  const eng::IntKey* excluded_by = offer.excluded_by < 0 ? nullptr : skill_keys[static_cast<size_t>(offer.excluded_by)];
  const int price = points_price[static_cast<size_t>(i)];
  const auto open = [&](const eng::PrefStore& prefs) {
    if (prefs.get<int>(key, 0) != offer.from) return false;
    return excluded_by == nullptr || prefs.get(*excluded_by, 0) == 0;
  };
  const auto write = [&](eng::PrefStore& prefs) {
    prefs.set<int>(key, offer.to);
    const int64_t used = static_cast<int64_t>(std::max(0, prefs.get<int>(keys::usedlvlpoints, 0))) + price;
    prefs.set<int>(keys::usedlvlpoints, static_cast<int>(std::min<int64_t>(used, 1'000'000)));
  };
  if (buy_with_points(engine().prefs(), keys::lvlpoints, price, write, open) == PurchaseResult::bought) play();
  read();
  refresh();
}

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
  // read() does not load the stats-shop fields, so they are cleared by hand; otherwise the
  // refresh() below would still draw the old refund and leave its button on.
  Upgrades = 0;
  boughtHealth = boughtEnergy = boughtResist = boughtDamage = boughtSpeed = 0;
  play();
  // Fetches the coin balance as it stands after the refund.
  read();
  refresh();
}

}  // namespace game
