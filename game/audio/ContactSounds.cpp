/*
 * Plays an audio source when a touching object carries the right tag. CoinSound borrows its source
 * from a named object, while the other classes share OwnSourceSound's and differ in the contact
 * event and the tags they accept.
 */
#include "game/audio/ContactSounds.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(CoinSound) { c.field("CoinSource", &CoinSound::CoinSource); }

void CoinSound::awake() {
  // If no such object is found, a source set in the scene stays in place.
  if (eng::GameObject* o = scene().find_any(names::Coin)) CoinSource = o->get_component<eng::AudioSource>();
}

void CoinSound::on_trigger_enter(eng::Collider2D& other) {
  if (CoinSource && other.object().compare_tag(tags::Player)) CoinSource->play();
}

ENG_DESCRIBE(OwnSourceSound) { c.field("Bottlesound", &OwnSourceSound::Bottlesound); }

void OwnSourceSound::awake() { Bottlesound = object().get_component<eng::AudioSource>(); }

// Each flag admits one tag; with both set, either tag is enough. Without a source nothing plays.
void OwnSourceSound::play_if(eng::Collider2D& other, bool player, bool enemy) {
  const eng::GameObject& o = other.object();
  if (Bottlesound && ((player && o.compare_tag(tags::Player)) || (enemy && o.compare_tag(tags::Enemy))))
    Bottlesound->play();
}

ENG_DESCRIBE(KnifeSound) { c.base<OwnSourceSound>(); }
ENG_DESCRIBE(BottleSound) { c.base<OwnSourceSound>(); }
ENG_DESCRIBE(WoodSoundOld) { c.base<OwnSourceSound>(); }
ENG_DESCRIBE(GWeaponSound) { c.base<OwnSourceSound>(); }
ENG_DESCRIBE(GShieldSound) { c.base<OwnSourceSound>(); }

}  // namespace game
