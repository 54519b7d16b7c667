#pragma once
// The mixer's two channels as the settings drive them.
namespace eng {
class Audio;
}

namespace game::volume {
inline constexpr float SilentAt = -35;  // a volume at or below this is silence
inline constexpr float Silence = -80;
// Sets both mixer parameters to the volumes, then silences a channel at or below SilentAt.
void apply(eng::Audio& audio, float musicVolume, float soundVolume);
}  // namespace game::volume
