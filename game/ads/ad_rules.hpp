#pragma once
// What the video flows share.
namespace game::ad_rules {
inline constexpr float MinEarnedCrystals = 50;  // a video is offered only to runs that earned this many
inline constexpr float ReviveCheckSeconds = 18;
inline constexpr float DoubleRewardCheckSeconds = 24;
}  // namespace game::ad_rules
