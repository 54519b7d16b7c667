/*
 * Looks up the text once, in start, then writes the saved coin balance into it on each update.
 */
#include "game/shops/navigation/MMoney.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/run/pickups/whole_number.hpp"

namespace game {

ENG_DESCRIBE(MMoney) {}

void MMoney::start() {
  text_ = object().get_component<eng::Text>();
  // Must follow the lookup above, since update writes through text_.
  update();
}

void MMoney::update() { show_whole_number(text_.get(), engine().prefs().get<float>(keys::Coins, 0)); }

}  // namespace game
