#pragma once
// The five stat tier shops differ only in the family of tier flags they sell and in how a tier is
// worded for the player. A family names its shop class, its key prefix and its screen's title.
#include <string>
#include <string_view>

#include "game/progress/keys.hpp"

namespace game {

enum class TierStat { health, speed, damage, resist, regen };

struct TierFamily {
  std::string_view class_name;  // the shop's component class
  const keys::TierFlags* tiers;  // the flags it sells
  std::string_view title;       // the screen's heading
  TierStat stat;
};

namespace tier_families {
inline constexpr TierFamily health{"HPShop", &keys::HealthTiers, "Health", TierStat::health};
inline constexpr TierFamily speed{"SpeedShop", &keys::SpeedTiers, "Speed", TierStat::speed};
inline constexpr TierFamily damage{"DamageShop", &keys::DamageTiers, "Damage", TierStat::damage};
inline constexpr TierFamily resist{"ResistShop", &keys::ResistTiers, "Resistance", TierStat::resist};
inline constexpr TierFamily regen{"HPregenShop", &keys::HealthRegenTiers, "Regeneration", TierStat::regen};
}  // namespace tier_families

// What buying tier n (1 … 25) of the family gives, in the player's words ("+40 max health",
// "-20 % hazard damage"): the same amounts the stats screen adds up.
std::string tier_effect(const TierFamily& family, int n);

// A share in percent, as short as stays honest: 20, 12.8, 1.1, 0.09.
std::string percent_text(float percent);

}  // namespace game
