/*
 * Drives the mixer's music and sound parameters from two volumes.
 */
#include "game/audio/volume.hpp"

#include "engine/audio/audio.hpp"
#include "game/progress/vocabulary.hpp"

namespace game::volume {

void apply(eng::Audio& audio, float musicVolume, float soundVolume) {
  audio.set_parameter(mixer::musicVolume, musicVolume);
  audio.set_parameter(mixer::soundVolume, soundVolume);
  // Runs after the plain writes so that it wins: -40 is replaced by -80, while -34 stays.
  if (musicVolume <= SilentAt) audio.set_parameter(mixer::musicVolume, Silence);
  if (soundVolume <= SilentAt) audio.set_parameter(mixer::soundVolume, Silence);
}

}  // namespace game::volume
