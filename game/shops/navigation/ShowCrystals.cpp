/*
 * Copies the saved crystal balance into a field and its text, in start and on each update.
 */
#include "game/shops/navigation/ShowCrystals.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/whole_number.hpp"

namespace game {

ENG_DESCRIBE(ShowCrystals) {
  c.field("CrystalsT", &ShowCrystals::CrystalsT).field("Crystals", &ShowCrystals::Crystals);
}

void ShowCrystals::start() { update(); }

void ShowCrystals::update() {
  // The last value read is the fallback, so without a saved balance the field keeps what it held.
  Crystals = engine().prefs().get<float>(keys::Crystals, Crystals);
  show_whole_number(CrystalsT.get(), Crystals);
}

}  // namespace game
