/*
 * Adds the sharing, frame rate and replay component classes to the given registry, so that each is
 * known by its type.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/share/FpsScript.hpp"
#include "game/share/MobileUtilsScript.hpp"
#include "game/share/ShareManager.hpp"
#include "game/share/WatchRun.hpp"

namespace game {

void register_share_classes(eng::ClassRegistry& r) {
  r.add<ShareManager>();
  r.add<FpsScript>();
  r.add<MobileUtilsScript>();
  r.add<WatchRun>();
}

}  // namespace game
