/*
 * Enables or disables audio sources to match the saved mute switches. awake reads both switches,
 * looks up the menu music by object name if asked to, then runs apply over all ten sounds; Upddate
 * runs the same apply over the first eight. Upddate works from the values already in the fields,
 * so a preference changed since awake is not picked up by it.
 */
#include "game/audio/Muter.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

namespace {
constexpr int AllSounds = 10;
constexpr int UpddateSounds = 8;

// 1 mutes, 0 unmutes, anything else leaves the source as it is.
void switch_source(eng::Ref<eng::AudioSource>& s, int mute) {
  if (!s) return;
  if (mute == 1)
    s->set_enabled(false);
  else if (mute == 0)
    s->set_enabled(true);
}
}  // namespace

ENG_DESCRIBE(Muter) {
  c.field("MenuMusic", &Muter::MenuMusic)
      .field("GameMusic", &Muter::GameMusic)
      .field("DeathMusic", &Muter::DeathMusic)
      .field("DungeonMusic", &Muter::DungeonMusic);
  c.field("Sound1", &Muter::Sound1)
      .field("Sound2", &Muter::Sound2)
      .field("Sound3", &Muter::Sound3)
      .field("Sound4", &Muter::Sound4)
      .field("Sound5", &Muter::Sound5)
      .field("Sound6", &Muter::Sound6)
      .field("Sound7", &Muter::Sound7)
      .field("Sound8", &Muter::Sound8)
      .field("Sound9", &Muter::Sound9)
      .field("Sound10", &Muter::Sound10);
  c.field("MuteMusic", &Muter::MuteMusic)
      .field("MuteSound", &Muter::MuteSound)
      .field("FindMenuMusic", &Muter::FindMenuMusic)
      .op("Upddate", &Muter::Upddate);
}

void Muter::awake() {
  const eng::PrefStore& prefs = engine().prefs();
  MuteMusic = prefs.get<int>(keys::MuteMusic, MuteMusic);
  MuteSound = prefs.get<int>(keys::MuteSound, MuteSound);
  // Has to come before apply, or the source found here would miss the music switch. When no such
  // object exists, the reference set in the scene is kept.
  if (FindMenuMusic)
    if (eng::GameObject* o = scene().find(names::MenuMusic)) MenuMusic = o->get_component<eng::AudioSource>();
  apply(AllSounds);
}

void Muter::Upddate() { apply(UpddateSounds); }

void Muter::apply(int sounds) {
  for (auto* m : {&MenuMusic, &GameMusic, &DeathMusic, &DungeonMusic}) switch_source(*m, MuteMusic);
  // The order decides which sounds the shorter pass reaches: a count of 8 stops at Sound8 and
  // leaves Sound9 and Sound10 as they are. The count must not exceed AllSounds, the array's size.
  eng::Ref<eng::AudioSource>* all[AllSounds] = {&Sound1, &Sound2, &Sound3, &Sound4, &Sound5,
                                                &Sound6, &Sound7, &Sound8, &Sound9, &Sound10};
  for (int i = 0; i < sounds; ++i) switch_source(*all[i], MuteSound);
}

}  // namespace game
