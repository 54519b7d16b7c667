#pragma once
// The five stat tier shops differ only in the family of tier flags they sell, in how a tier is
// worded for the player and in their look. A family names its shop class, its key prefix, its
// screen's title, the icon of its stat (on every tile and on the hub's button) and the colour
// its tiles are dyed with, so that each shop reads as its own at a glance.
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "game/progress/keys.hpp"

namespace game {

enum class TierStat { health, speed, damage, resist, regen };

struct TierFamily {
  std::string_view class_name;  // the shop's component class
  const keys::TierFlags* tiers;  // the flags it sells
  std::string_view title;       // the screen's heading
  TierStat stat;
  std::string_view icon;  // sprite of the stat
  eng::Color tile;        // the tiles' dye
};

namespace tier_families {
inline constexpr TierFamily health{"HPShop",         &keys::HealthTiers,     "Health",   TierStat::health,
                                   "icon_health",    {0.62f, 0.2f, 0.27f, 1}};
inline constexpr TierFamily speed{"SpeedShop",       &keys::SpeedTiers,      "Speed",    TierStat::speed,
                                  "icon_speed",      {0.6f, 0.42f, 0.12f, 1}};
inline constexpr TierFamily damage{"DamageShop",     &keys::DamageTiers,     "Damage",   TierStat::damage,
                                   "icon_damage",    {0.42f, 0.3f, 0.5f, 1}};
inline constexpr TierFamily resist{"ResistShop",     &keys::ResistTiers,     "Resistance", TierStat::resist,
                                   "icon_resist",    {0.2f, 0.34f, 0.62f, 1}};
inline constexpr TierFamily regen{"HPregenShop",     &keys::HealthRegenTiers, "Regeneration", TierStat::regen,
                                  "icon_regen",      {0.16f, 0.46f, 0.3f, 1}};
}  // namespace tier_families

// What buying tier n (1 … 25) of the family gives, in the player's words ("+40 max health",
// "-20 % hazard damage"): the same amounts the stats screen adds up.
std::string tier_effect(const TierFamily& family, int n);

// A share in percent, as short as stays honest: 20, 12.8, 1.1, 0.09.
std::string percent_text(float percent);

}  // namespace game
