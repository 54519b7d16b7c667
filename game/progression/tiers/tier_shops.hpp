/*
 * Stamps out one concrete component class per family, so that each shop has its own type, name and
 * creation function while sharing TierShop's behaviour.
 */
#pragma once
// The five stat tier shops: one behaviour (TierShop), five families.
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "game/progression/tiers/TierShop.hpp"

namespace game {

template <const TierFamily& Family>
class TierShopOf final : public TierShop {
 public:
  TierShopOf() : TierShop(Family) {}
  // The table is built once per family, on first use. The lambda captures nothing, which lets it
  // pass as the plain function pointer create.
  static const eng::ClassInfo& static_info() {
    static const eng::ClassInfo info = tier_shop_class_info(
        Family, [](eng::GameObject& o) -> eng::Component* { return &o.add_component<TierShopOf>(); });
    return info;
  }
  const eng::ClassInfo& class_info() const override { return static_info(); }
};

using HPShop = TierShopOf<tier_families::health>;
using SpeedShop = TierShopOf<tier_families::speed>;
using DamageShop = TierShopOf<tier_families::damage>;
using ResistShop = TierShopOf<tier_families::resist>;
using HPregenShop = TierShopOf<tier_families::regen>;

}  // namespace game
