/*
 * Adds the hero's controller, movement, button and attack classes to the engine's class registry,
 * all in one call that keeps no state of its own.
 */
#include "engine/core/registry.hpp"
#include "game/register_game.hpp"
#include "game/player/BetterJump.hpp"
#include "game/player/HungingArea.hpp"
#include "game/player/HungingButton.hpp"
#include "game/player/Jump.hpp"
#include "game/player/LongClickButton.hpp"
#include "game/player/Platformer2DUserControl.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/player/Pressandhold.hpp"
#include "game/player/Runner.hpp"
#include "game/player/SpriteAfterImage.hpp"
#include "game/player/attacks/AlphaSkill.hpp"
#include "game/player/attacks/ExplosionScript.hpp"
#include "game/player/attacks/LeafExplosionScript.hpp"
#include "game/player/attacks/PlayersProjectile.hpp"
#include "game/player/attacks/ProjectilePlayersCast.hpp"
#include "game/player/attacks/ProjectilePlayersCastFromAir.hpp"
#include "game/player/attacks/Projectileplus44.hpp"

namespace game {

// Each class is passed as a template argument, so a new one needs its header included above as
// well as its own add line here.
void register_player_classes(eng::ClassRegistry& r) {
  r.add<PlatformerCharacter2D>();
  r.add<Platformer2DUserControl>();
  r.add<Runner>();
  r.add<BetterJump>();
  r.add<Jump>();
  r.add<SpriteAfterImage>();

  r.add<Pressandhold>();
  r.add<LongClickButton>();
  r.add<HungingArea>();
  r.add<HungingButton>();

  // Only the concrete casts and attack objects are listed: LeafCast, the base of
  // ProjectilePlayersCastFromAir, is not added by this function.
  r.add<ProjectilePlayersCast>();
  r.add<ProjectilePlayersCastFromAir>();
  r.add<PlayersProjectile>();
  r.add<Projectileplus44>();
  r.add<AlphaSkill>();
  r.add<ExplosionScript>();
  r.add<LeafExplosionScript>();
}

}  // namespace game
