/*
 * Adds the confirmation panel's class to the given registry.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/screen/ConfirmPanel.hpp"

namespace game {

void register_screen_classes(eng::ClassRegistry& r) { r.add<ConfirmPanel>(); }

}  // namespace game
