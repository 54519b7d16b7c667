#pragma once
// One price list for all five stat tier shops. Tier 25 costs 20000, not the 19000 the steps of
// 1000 from tier 9 would give.
#include <array>
#include <string>

#include "game/progress/keys.hpp"

namespace game {

inline constexpr std::array<int, keys::TiersPerFamily> tier_prices = {
    25,   50,   100,   200,   500,   1000,  1500,  2000,  3000,  4000,  5000,  6000, 7000,
    8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, 20000};

// The price of tier n (1 … 25).
inline constexpr int tier_price(int n) { return tier_prices[static_cast<size_t>(n - 1)]; }

// What tier n's price label shows while the tier is for sale: the price, whole.
inline std::string tier_price_label(int n) { return std::to_string(tier_price(n)); }

}  // namespace game
