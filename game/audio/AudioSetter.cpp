/*
 * Loads the saved volumes into the fields and hands them to the mixer, all in awake. The saved
 * SetAudio number marks whether starting volumes have been stored: at 0 both are written as 0 and
 * the mark becomes 1, so later scenes leave the stored volumes alone.
 */
#include "game/audio/AudioSetter.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/audio/volume.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(AudioSetter) {
  c.field("musicVolume", &AudioSetter::musicVolume)
      .field("soundVolume", &AudioSetter::soundVolume)
      .field("SetAudio", &AudioSetter::SetAudio);
}

void AudioSetter::awake() {
  eng::PrefStore& prefs = engine().prefs();
  // A missing key falls back to the field, which is 0 unless the scene sets it, so a fresh save
  // takes the first branch.
  SetAudio = prefs.get<int>(keys::SetAudio, SetAudio);
  if (SetAudio == 0) {
    prefs.set<float>(keys::musicVolume, 0);
    prefs.set<float>(keys::soundVolume, 0);
    musicVolume = prefs.get<float>(keys::musicVolume, musicVolume);
    soundVolume = prefs.get<float>(keys::soundVolume, soundVolume);
    prefs.set<int>(keys::SetAudio, 1);
  } else {
    musicVolume = prefs.get<float>(keys::musicVolume, musicVolume);
    soundVolume = prefs.get<float>(keys::soundVolume, soundVolume);
  }
  volume::apply(engine().audio(), musicVolume, soundVolume);
}

}  // namespace game
