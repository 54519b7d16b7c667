#pragma once
// What one step of each stat costs on the two stats shop screens, and what it adds. The screen
// from level 60 sells health, energy and damage in steps ten times larger at 100 coins; the cost
// per point is the same on both. Every purchase adds its price ÷ 10 to Upgrades, so that a reset
// can give every coin back.
namespace game {

struct StatStep {
  float price = 0;  // coins
  float step = 0;   // added to the bought value
};

struct StatsShopPrices {
  StatStep health, energy, resist, damage, speed;
};

// Resistance and speed stop at these bought amounts (80 %, and 100 % over the base 100 %).
inline constexpr float bought_resist_cap = 80;
inline constexpr float bought_speed_cap = 100;
// The never-tired skill shows resistance this much higher (and energy as 0).
inline constexpr float never_tired_resist_bonus = 5;
inline constexpr int coins_per_upgrade = 10;

inline constexpr StatsShopPrices stats_shop_prices{{10, 10}, {10, 10}, {100, 1}, {10, 1}, {100, 1}};
inline constexpr StatsShopPrices stats_shop_after_lvl60_prices{{100, 100}, {100, 100}, {100, 1}, {100, 10}, {100, 1}};

}  // namespace game
