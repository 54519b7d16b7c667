/*
 * Lists the members of StatsShopBase under the names they are registered by, so that the derived
 * shops need no lists of their own. Each shop's .cpp file calls describe with its own class
 * builder, and the conversions here turn pointers to base members into pointers to members of that
 * class. A member added to the base needs its own entry here to be registered.
 */
#pragma once
// The field and operation table both stats shop classes share. Include only in their .cpp files.
#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/stats_shop/StatsShopBase.hpp"

namespace game::stats_shop_table {

// A member of the shared base, as a member of the class being described.
template <class C, class M>
M C::*as(M StatsShopBase::*m) {
  // Relies on the implicit conversion from a base member pointer to a derived one, which compiles
  // only when C derives from StatsShopBase.
  return m;
}

template <class C>
void describe(eng::ClassBuilder<C>& c) {
  using B = StatsShopBase;
  c.field("NeverTired", as<C>(&B::NeverTired))
      .field("Coins", as<C>(&B::Coins))
      .field("Upgrades", as<C>(&B::Upgrades))
      .field("CoinsT", as<C>(&B::CoinsT))
      .field("boughtHealthT", as<C>(&B::boughtHealthT))
      .field("boughtEnergyT", as<C>(&B::boughtEnergyT))
      .field("boughtResistT", as<C>(&B::boughtResistT))
      .field("boughtDamageT", as<C>(&B::boughtDamageT))
      .field("boughtSpeedT", as<C>(&B::boughtSpeedT))
      .field("boughtHealth", as<C>(&B::boughtHealth))
      .field("boughtEnergy", as<C>(&B::boughtEnergy))
      .field("boughtResist", as<C>(&B::boughtResist))
      .field("boughtDamage", as<C>(&B::boughtDamage))
      .field("boughtSpeed", as<C>(&B::boughtSpeed))
      .field("BaseHealth", as<C>(&B::BaseHealth))
      .field("BaseEnergy", as<C>(&B::BaseEnergy))
      .field("BaseDamage", as<C>(&B::BaseDamage))
      .field("HpUpgrade", as<C>(&B::HpUpgrade))
      .field("EnergyUpgrade", as<C>(&B::EnergyUpgrade))
      .field("ResistUpgrade", as<C>(&B::ResistUpgrade))
      .field("DamageUpgrade", as<C>(&B::DamageUpgrade))
      .field("SpeedUpgrade", as<C>(&B::SpeedUpgrade))
      .field("LeavesSource", as<C>(&B::LeavesSource))
      .field("EnergyStep", as<C>(&B::EnergyStep));
  // The casts do for methods what as does for fields: &B::UpgradeHealth is by type a pointer to a
  // StatsShopBase member, not to one of C.
  c.op("UpgradeHealth", static_cast<void (C::*)()>(&B::UpgradeHealth))
      .op("UpgradeEnergy", static_cast<void (C::*)()>(&B::UpgradeEnergy))
      .op("UpgradeResist", static_cast<void (C::*)()>(&B::UpgradeResist))
      .op("UpgradeDamage", static_cast<void (C::*)()>(&B::UpgradeDamage))
      .op("UpgradeSpeed", static_cast<void (C::*)()>(&B::UpgradeSpeed))
      .op("Ressset", static_cast<void (C::*)()>(&B::Ressset));
}

}  // namespace game::stats_shop_table
