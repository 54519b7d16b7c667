/*
 * Keeps a copy of the saved balance and bought values in the fields and works from that copy. Each
 * update runs read_store, show and disable_what_cannot_be_bought in that order, so texts and
 * buttons follow the same numbers. The five Upgrade methods share upgrade, which finds price, save
 * key and cap by Stat, writes to the store inside buy and then reads the fields back. Ressset
 * refunds through refund_bought_stats and sets every button anew.
 */
#include "game/progression/stats_shop/StatsShopBase.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/purchase.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/screen/screen_refs.hpp"
#include "game/progression/stats_shop/bought_stats.hpp"

namespace game {

namespace {

// Totals are whole numbers; the balance is shown as the coins it can spend (rounded down).
std::string whole(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
  return buf;
}
// Rounding to the nearest would show 99.7 coins as 100, a price they cannot pay.
std::string floor_whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

using screen::put;

}  // namespace

void StatsShopBase::start() {
  eng::PrefStore& p = engine().prefs();
  // Read only here, unlike the values in read_store, so a change made while the screen is open
  // shows after the next start.
  NeverTired = p.get<int>(keys::NeverTired, NeverTired);
  if (NeverTired == 1) {
    screen::enable(EnergyUpgrade, false);
    put(EnergyStep, "Never tired: no energy needed");
  }
  if (eng::GameObject* o = scene().find_any(names::CoinSound)) LeavesSource = o->get_component<eng::AudioSource>();
  read_store();
  // The base values are taken when the screen opens (the seeding, if the scene has one, ran before).
  BaseHealth = p.get<float>(keys::BaseHealth, BaseHealth);
  BaseEnergy = p.get<float>(keys::BaseEnergy, BaseEnergy);
  BaseDamage = p.get<float>(keys::BaseDamage, BaseDamage);
  update();
}

void StatsShopBase::update() {
  read_store();
  show();
  disable_what_cannot_be_bought();
}

void StatsShopBase::read_store() {
  const eng::PrefStore& p = engine().prefs();
  read_bought_stats(p, *this);
  Coins = p.get<float>(keys::Coins, Coins);
}

void StatsShopBase::show() {
  const bool never_tired = NeverTired == 1;
  put(CoinsT, floor_whole(Coins));
  put(boughtHealthT, whole(BaseHealth + boughtHealth));
  put(boughtEnergyT, never_tired ? std::string("0") : whole(BaseEnergy + boughtEnergy));
  // The bonus is for display only: a bought 80 reads 85%, while at_cap compares the 80.
  put(boughtResistT, whole(never_tired ? boughtResist + never_tired_resist_bonus : boughtResist) + "%");
  put(boughtDamageT, whole(BaseDamage + boughtDamage));
  put(boughtSpeedT, whole(boughtSpeed + 100) + "%");
}

const StatStep& StatsShopBase::offer(Stat stat) const {
  const StatsShopPrices& p = prices();
  switch (stat) {
    case Stat::health:
      return p.health;
    case Stat::energy:
      return p.energy;
    case Stat::resist:
      return p.resist;
    case Stat::damage:
      return p.damage;
    case Stat::speed:
      return p.speed;
  }
  return p.health;
}

float& StatsShopBase::bought(Stat stat) {
  switch (stat) {
    case Stat::health:
      return boughtHealth;
    case Stat::energy:
      return boughtEnergy;
    case Stat::resist:
      return boughtResist;
    case Stat::damage:
      return boughtDamage;
    case Stat::speed:
      return boughtSpeed;
  }
  return boughtHealth;
}

eng::Button* StatsShopBase::button(Stat stat) const {
  switch (stat) {
    case Stat::health:
      return HpUpgrade.get();
    case Stat::energy:
      return EnergyUpgrade.get();
    case Stat::resist:
      return ResistUpgrade.get();
    case Stat::damage:
      return DamageUpgrade.get();
    case Stat::speed:
      return SpeedUpgrade.get();
  }
  return nullptr;
}

// Judges by the fields, so they must be fresh from read_store. Health and damage have no cap;
// energy counts as capped when NeverTired is 1.
bool StatsShopBase::at_cap(Stat stat) const {
  switch (stat) {
    case Stat::energy:
      return NeverTired == 1;
    case Stat::resist:
      return boughtResist >= bought_resist_cap;
    case Stat::speed:
      return boughtSpeed >= bought_speed_cap;
    default:
      return false;
  }
}

void StatsShopBase::disable_what_cannot_be_bought() {
  for (Stat s : {Stat::health, Stat::energy, Stat::resist, Stat::damage, Stat::speed})
    if (Coins < offer(s).price || at_cap(s))
      if (eng::Button* b = button(s)) b->set_interactable(false);
}

void StatsShopBase::upgrade(Stat stat) {
  eng::PrefStore& p = engine().prefs();
  const StatStep& o = offer(stat);
  // The enum value is the index into bought_stat_keys, so both must keep the same order: health,
  // energy, resist, damage, speed.
  const eng::FloatKey& key = *bought_stat_keys[static_cast<int>(stat)];
  // A price of 100 counts as 10 upgrades. The division drops any remainder, so prices must be
  // multiples of 10 for a reset to give back the full amount.
  const int upgrades = static_cast<int>(o.price) / coins_per_upgrade;
  const PurchaseResult r = buy(
      p, {keys::Coins, o.price},
      [&](eng::PrefStore& s) {
        // Both sums start from what the store holds; the fields serve only as defaults.
        s.set<int>(keys::Upgrades, s.get<int>(keys::Upgrades, Upgrades) + upgrades);
        s.set<float>(key, s.get<float>(key, bought(stat)) + o.step);
      },
      // The caps as the store holds them now: a second quick click never buys past them.
      [&](const eng::PrefStore&) {
        // at_cap looks at the fields, so they are refreshed first: at 79 resistance one more step
        // of 1 passes, at 80 it is refused.
        read_store();
        return !at_cap(stat);
      });
  // Runs after a refused purchase too; after a completed one it brings in the new balance and the
  // added step before show.
  read_store();
  if (r != PurchaseResult::bought) return;
  if (eng::AudioSource* a = LeavesSource.get()) a->play();
  show();
  disable_what_cannot_be_bought();
}

void StatsShopBase::UpgradeHealth() { upgrade(Stat::health); }
void StatsShopBase::UpgradeEnergy() { upgrade(Stat::energy); }
void StatsShopBase::UpgradeResist() { upgrade(Stat::resist); }
void StatsShopBase::UpgradeDamage() { upgrade(Stat::damage); }
void StatsShopBase::UpgradeSpeed() { upgrade(Stat::speed); }

void StatsShopBase::Ressset() {
  refund_bought_stats(engine().prefs());
  if (eng::AudioSource* a = LeavesSource.get()) a->play();
  read_store();
  // Needs the fields just read back, as the refund can cover prices again and clears the bought
  // amounts the caps test. Energy stays off while NeverTired is 1.
  for (Stat s : {Stat::health, Stat::energy, Stat::resist, Stat::damage, Stat::speed})
    if (eng::Button* b = button(s)) b->set_interactable(Coins >= offer(s).price && !at_cap(s));
  show();
}

}  // namespace game
