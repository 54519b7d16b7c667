/*
 * Passes one registry through the registration function of each subsystem in turn, so a single
 * call covers the whole list; a subsystem added to the game needs its own line here.
 */
#include "game/register_game.hpp"

namespace game {

void register_game_classes(eng::ClassRegistry& r) {
  register_player_classes(r);
  register_controls_classes(r);
  register_run_classes(r);
  register_world_classes(r);
  register_hazard_classes(r);
  register_pickup_classes(r);
  register_chase_classes(r);
  register_course_classes(r);
  register_scenes_classes(r);
  register_service_classes(r);
  register_enemy_classes(r);
  register_attack_classes(r);
  register_mob_classes(r);
  register_scenery_classes(r);
  register_arena_classes(r);
  register_tier_shop_classes(r);
  register_progression_classes(r);
  register_shop_navigation_classes(r);
}

}  // namespace game
