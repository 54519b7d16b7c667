/*
 * Adds the arena's classes to the class registry it is handed, one line per class; a new arena
 * class is added here, with its header included above.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/arena/ArenaCamera.hpp"
#include "game/arena/ArenaControls.hpp"
#include "game/arena/ArenaCrowd.hpp"
#include "game/arena/ArenaEndScreen.hpp"
#include "game/arena/ArenaSpawner.hpp"
#include "game/arena/ArenaWalk.hpp"
#include "game/arena/DungeonLoader.hpp"
#include "game/arena/PvECoinsGiver.hpp"
#include "game/arena/PvEx2.hpp"

namespace game {

void register_arena_classes(eng::ClassRegistry& r) {
  r.add<DungeonLoader>();
  r.add<ArenaSpawner>();
  r.add<ArenaCrowd>();
  r.add<ArenaWalk>();
  r.add<PvECoinsGiver>();
  r.add<PvEx2>();
  r.add<ArenaEndScreen>();
  r.add<ArenaCamera>();
  r.add<ArenaControls>();
}

}  // namespace game
