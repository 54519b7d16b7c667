/*
 * Reads the sold flag in start and switches the two looks oppositely; a flag saved later shows
 * only when start runs again.
 */
#include "game/shops/navigation/GrassSHOPP.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace game {

ENG_DESCRIBE(GrassSHOPP) { c.field("enc1", &GrassSHOPP::enc1).field("enc0", &GrassSHOPP::enc0); }

void GrassSHOPP::start() {
  enhancement = engine().prefs().get<float>(keys::issold, 0);
  // Only exactly 1 counts as sold: a saved 2 would show the unsold look, as 0 does.
  const bool sold = enhancement == 1;
  if (eng::GameObject* o = enc1.get()) o->set_active(sold);
  if (eng::GameObject* o = enc0.get()) o->set_active(!sold);
}

}  // namespace game
