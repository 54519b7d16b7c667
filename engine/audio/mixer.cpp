/*
 * Maps group and parameter names to mixer groups and keeps each group's level both in decibels and
 * as a gain. Unknown names return false and leave the output untouched.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

std::string_view audio_group_name(AudioGroup g) { return g == AudioGroup::music ? "music" : "sound"; }

bool audio_group_from_name(std::string_view name, AudioGroup& out) {
  if (name == "sound") {
    out = AudioGroup::sound;
  } else if (name == "music") {
    out = AudioGroup::music;
  } else {
    return false;
  }
  return true;
}

float Mixer::db_to_gain(float db) {
  if (std::isnan(db) || db <= silent_db) return 0.f;
  // 0 dB gives 1, -20 dB gives 0.1, and anything above 20 dB is held to a gain of 10.
  return std::pow(10.f, std::min(db, max_db) / 20.f);
}

bool Mixer::parameter_group(std::string_view name, AudioGroup& out) {
  if (name == "soundVolume") {
    out = AudioGroup::sound;
  } else if (name == "musicVolume") {
    out = AudioGroup::music;
  } else {
    return false;
  }
  return true;
}

bool Mixer::set_parameter(std::string_view name, float db) {
  AudioGroup g;
  if (!parameter_group(name, g) || std::isnan(db)) return false;
  db = std::clamp(db, silent_db, max_db);
  // Both arrays change together so they stay in step: -100 is stored as -80 with gain 0.
  db_[index(g)] = db;
  gain_[index(g)] = db_to_gain(db);
  return true;
}

bool Mixer::get_parameter(std::string_view name, float& db) const {
  AudioGroup g;
  if (!parameter_group(name, g)) return false;
  db = db_[index(g)];
  return true;
}

}  // namespace eng
