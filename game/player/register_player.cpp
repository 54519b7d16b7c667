/*
 * Adds the hero's controller, input, running, jump and after-image classes to the caller's
 * registry; as with the other register functions, a new class needs its own line.
 */
#include "engine/core/registry.hpp"
#include "game/player/BetterJump.hpp"
#include "game/player/Jump.hpp"
#include "game/player/Platformer2DUserControl.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/player/Runner.hpp"
#include "game/player/SpriteAfterImage.hpp"
#include "game/register_game.hpp"

namespace game {

void register_player_classes(eng::ClassRegistry& r) {
  r.add<PlatformerCharacter2D>();
  r.add<Platformer2DUserControl>();
  r.add<Runner>();
  r.add<BetterJump>();
  r.add<Jump>();
  r.add<SpriteAfterImage>();
}

}  // namespace game
