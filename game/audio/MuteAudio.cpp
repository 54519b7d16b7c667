/*
 * Keeps a music switch and a sound switch in the saved preferences, where 1 means muted, and shows
 * for each the button that would change it. awake reads the switches at creation, on_enable reads
 * them again on later showings, and the four button handlers store a new value and swap the pair.
 * The handlers touch only preferences and buttons, not audio sources.
 */
#include "game/audio/MuteAudio.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace game {

namespace {
// An unset reference is skipped, so a panel may lack some of the buttons.
void show(eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}
}  // namespace

ENG_DESCRIBE(MuteAudio) {
  using M = MuteAudio;
  c.field("MuteMusic", &M::MuteMusic)
      .field("MuteSound", &M::MuteSound)
      .field("MuteMusicButton", &M::MuteMusicButton)
      .field("UnMuteMusicButton", &M::UnMuteMusicButton)
      .field("MuteSoundButton", &M::MuteSoundButton)
      .field("UnMuteSoundButton", &M::UnMuteSoundButton)
      .op("MuteMusicOption", &M::MuteMusicOption)
      .op("UnMuteMusicOption", &M::UnMuteMusicOption)
      .op("MuteSoundOption", &M::MuteSoundOption)
      .op("UnMuteSoundOption", &M::UnMuteSoundOption);
}

void MuteAudio::awake() {
  const eng::PrefStore& prefs = engine().prefs();
  MuteMusic = prefs.get<int>(keys::MuteMusic, MuteMusic);
  MuteSound = prefs.get<int>(keys::MuteSound, MuteSound);
  // Only the muted case is handled: at 0 the buttons stay as the scene set them, so the scene has
  // to begin with the mute button shown and the unmute button hidden.
  if (MuteMusic == 1) {
    show(MuteMusicButton, false);
    show(UnMuteMusicButton, true);
  }
  if (MuteSound == 1) {
    show(MuteSoundButton, false);
    show(UnMuteSoundButton, true);
  }
}

// Shown again: the switches as saved now. The first showing is the creation's.
void MuteAudio::on_enable() {
  if (!shown_before_) {
    shown_before_ = true;
    return;
  }
  const eng::PrefStore& prefs = engine().prefs();
  MuteMusic = prefs.get<int>(keys::MuteMusic, MuteMusic);
  MuteSound = prefs.get<int>(keys::MuteSound, MuteSound);
  // Unlike awake, this sets both buttons either way, because a switch may have gone from 1 back to
  // 0 since the last showing.
  show(MuteMusicButton, MuteMusic != 1);
  show(UnMuteMusicButton, MuteMusic == 1);
  show(MuteSoundButton, MuteSound != 1);
  show(UnMuteSoundButton, MuteSound == 1);
}

void MuteAudio::MuteMusicOption() {
  MuteMusic = 1;
  // Stored right away, so that another panel reads the new value when it is next shown.
  engine().prefs().set<int>(keys::MuteMusic, MuteMusic);
  show(MuteMusicButton, false);
  show(UnMuteMusicButton, true);
}

void MuteAudio::UnMuteMusicOption() {
  MuteMusic = 0;
  engine().prefs().set<int>(keys::MuteMusic, MuteMusic);
  show(MuteMusicButton, true);
  show(UnMuteMusicButton, false);
}

void MuteAudio::MuteSoundOption() {
  MuteSound = 1;
  engine().prefs().set<int>(keys::MuteSound, MuteSound);
  show(MuteSoundButton, false);
  show(UnMuteSoundButton, true);
}

void MuteAudio::UnMuteSoundOption() {
  MuteSound = 0;
  engine().prefs().set<int>(keys::MuteSound, MuteSound);
  show(MuteSoundButton, true);
  show(UnMuteSoundButton, false);
}

}  // namespace game
