#pragma once
// What one bought tier of each stat family adds to the totals on the stats screen, and where the
// totals start. The tier shops word their tiers with the same numbers, so the two always agree.
namespace game::stat_steps {

inline constexpr float base_max_health = 100;
inline constexpr float max_health_per_tier = 40;  // 40 % of the base, as hazards grow per tier
inline constexpr float base_regen = 3;
inline constexpr float regen_per_tier = 1.2f;
inline constexpr float damage_per_tier = 4;     // as a weapon hit takes per bought damage tier
inline constexpr float base_speed_tenths = 10;  // speed is counted in tenths of a percent, then ×10
inline constexpr float speed_tenths_per_tier = 0.5f;
inline constexpr float speed_scale = 10;
inline constexpr float resist_reference_damage = 100;  // resistance is the share of this taken off

}  // namespace game::stat_steps
