/*
 * Passes the one registry to each subsystem's register function in turn, so that a single call
 * makes the game's classes known by name.
 */
#include "game/register_game.hpp"

namespace game {

void register_game_classes(eng::ClassRegistry& r) {
  register_screen_classes(r);
  register_player_classes(r);
  register_run_classes(r);
  register_combat_classes(r);
  register_world_classes(r);
  register_arena_classes(r);
  register_progression_classes(r);
  register_shops_classes(r);
  register_scenes_classes(r);
  register_ads_classes(r);
  register_audio_classes(r);
  register_share_classes(r);
}

}  // namespace game
