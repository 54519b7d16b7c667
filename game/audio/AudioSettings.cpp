/*
 * Keeps two sliders, the saved volumes and the mixer in step. start and later enables load the
 * saved values into the sliders; update then reads the sliders back, stores them and applies them.
 * Loading has to come first, because update saves whatever the sliders hold at that moment.
 */
#include "game/audio/AudioSettings.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/volume.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(AudioSettings) {
  c.field("musicSlider", &AudioSettings::musicSlider)
      .field("soundSlider", &AudioSettings::soundSlider)
      .field("musicVolume", &AudioSettings::musicVolume)
      .field("soundVolume", &AudioSettings::soundVolume);
}

// At start rather than awake: the sliders have taken their own range by then.
void AudioSettings::start() {
  load_saved();
  started_ = true;
}

void AudioSettings::on_enable() {
  // Skipped until start has run, since before that the sliders may not have their range yet; start
  // does the first load itself.
  if (started_) load_saved();
}

void AudioSettings::load_saved() {
  eng::PrefStore& prefs = engine().prefs();
  musicVolume = prefs.get<float>(keys::musicVolume, musicVolume);
  soundVolume = prefs.get<float>(keys::soundVolume, soundVolume);
  if (musicSlider) musicSlider->set_value(musicVolume);
  if (soundSlider) soundSlider->set_value(soundVolume);
  volume::apply(engine().audio(), musicVolume, soundVolume);
}

void AudioSettings::update() {
  // With no slider attached the field keeps its loaded value, so the same volume is written back.
  if (musicSlider) musicVolume = musicSlider->value();
  if (soundSlider) soundVolume = soundSlider->value();
  eng::PrefStore& prefs = engine().prefs();
  prefs.set<float>(keys::musicVolume, musicVolume);
  prefs.set<float>(keys::soundVolume, soundVolume);
  volume::apply(engine().audio(), musicVolume, soundVolume);
}

}  // namespace game
