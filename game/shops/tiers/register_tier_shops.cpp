/*
 * Adds the ConfirmPanel component class to the engine's class registry.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/shops/confirm/ConfirmPanel.hpp"

namespace game {

void register_tier_shop_classes(eng::ClassRegistry& r) { r.add<ConfirmPanel>(); }

}  // namespace game
