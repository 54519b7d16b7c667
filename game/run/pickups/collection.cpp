#include "game/run/pickups/collection.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

bool is_magnet_field(const eng::Collider2D& other) { return other.object().compare_tag(tags::Magnit); }

bool collected(const eng::Component& pickup) { return pickup.object().removal_pending(); }

void collect(eng::Component& pickup, const eng::Template* effect) {
  eng::GameObject& o = pickup.object();
  // The source goes with its object at the end of the frame, so the clip plays on its own. A pick-up
  // comes with its section, after the scene's sounds were switched by the saved mute; it keeps quiet
  // by the same switch.
  const bool muted = pickup.engine().prefs().get<int>(keys::MuteSound, 0) == 1;
  if (const auto* sound = o.get_component<eng::AudioSource>();
      sound && !muted && sound->enabled() && sound->clip().clip)
    pickup.engine().audio().play(sound->clip().clip,
                                 {sound->volume(), sound->pitch(), false, sound->mute(), sound->group()});
  if (effect) pickup.scene().try_instantiate(*effect, o.position());
  pickup.scene().destroy(o);
}

}  // namespace game
