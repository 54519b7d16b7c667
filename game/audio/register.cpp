/*
 * Adds the audio classes to the class registry it is handed, including the five contact sounds
 * derived from OwnSourceSound; that base is not added itself, as it only supplies their shared
 * source and play_if.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/audio/AudioSetter.hpp"
#include "game/audio/AudioSettings.hpp"
#include "game/audio/ContactSounds.hpp"
#include "game/audio/DONT.hpp"
#include "game/audio/MusicChange.hpp"
#include "game/audio/MuteAudio.hpp"
#include "game/audio/Muter.hpp"

namespace game {

void register_audio_classes(eng::ClassRegistry& r) {
  r.add<AudioSettings>();
  r.add<AudioSetter>();
  r.add<MuteAudio>();
  r.add<Muter>();
  r.add<MusicChange>();
  r.add<MusicDestroy>();
  r.add<DONT>();
  r.add<DontDestroy>();
  r.add<CoinSound>();
  r.add<KnifeSound>();
  r.add<BottleSound>();
  r.add<WoodSoundOld>();
  r.add<GWeaponSound>();
  r.add<GShieldSound>();
}

}  // namespace game
