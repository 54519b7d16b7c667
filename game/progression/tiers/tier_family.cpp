/*
 * Turns tier amounts into short texts for the player, with fixed doing the rounding and trimming
 * for both public functions.
 */
#include "game/progression/tiers/tier_family.hpp"

#include <cstdio>

#include "game/progress/tier_damage.hpp"
#include "game/progression/stats_screen/stat_steps.hpp"

namespace game {

namespace {
std::string fixed(float v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  std::string s = buf;
  // Without a point the zeros belong to the number: 100 must not be cut to 1, while 20.0 becomes
  // 20.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}
}  // namespace

// Below 1 a second decimal is kept, so 0.09 does not round up to 0.1.
std::string percent_text(float percent) { return fixed(percent, percent >= 1 ? 1 : 2); }

std::string tier_effect(const TierFamily& family, int n) {
  switch (family.stat) {
    case TierStat::health:
      return "+" + fixed(stat_steps::max_health_per_tier, 1) + " max health";
    case TierStat::speed:
      return "+" + fixed(stat_steps::speed_tenths_per_tier * stat_steps::speed_scale, 1) + " % speed";
    case TierStat::damage:
      return "+" + fixed(stat_steps::damage_per_tier, 1) + " hit damage";
    case TierStat::resist:
      // Only resistance differs by tier, so only here must n lie within 1 to 25.
      return "-" + percent_text(resist_factors[static_cast<size_t>(n - 1)] * 100) + " % hazard damage";
    case TierStat::regen:
      return "+" + fixed(stat_steps::regen_per_tier, 1) + " regeneration";
  }
  return {};
}

}  // namespace game
