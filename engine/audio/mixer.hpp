#pragma once
#include <array>
#include <string_view>

namespace eng {

// Which mixer channel a source plays through. Data names: "sound", "music".
enum class AudioGroup { sound, music };
constexpr int audio_group_count = 2;
std::string_view audio_group_name(AudioGroup g);
bool audio_group_from_name(std::string_view name, AudioGroup& out);

// The mixer: one volume per group, set through the exposed parameters "soundVolume" and
// "musicVolume" in decibels. 0 dB is full volume; at or below -80 dB the group is silent.
class Mixer {
 public:
  static constexpr float silent_db = -80.f;
  static constexpr float max_db = 20.f;  // the top of the attenuation range, as sound designers expect

  // gain = 10^(dB/20); 0 at or below silent_db.
  static float db_to_gain(float db);

  // False when there is no such parameter or the value is not a number. Values are kept within
  // [silent_db, max_db].
  bool set_parameter(std::string_view name, float db);
  bool get_parameter(std::string_view name, float& db) const;
  // The group a parameter drives; false for an unknown name.
  static bool parameter_group(std::string_view name, AudioGroup& out);

  float db(AudioGroup g) const { return db_[index(g)]; }
  float gain(AudioGroup g) const { return gain_[index(g)]; }

 private:
  static int index(AudioGroup g) { return static_cast<int>(g); }
  std::array<float, audio_group_count> db_{0, 0};
  std::array<float, audio_group_count> gain_{1, 1};
};

}  // namespace eng
