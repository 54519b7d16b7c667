#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
// Registers every behaviour class of the game by name, for scenes, templates and scripts.
void register_game_classes(eng::ClassRegistry& r);

// Each subsystem lists its own classes.
void register_player_classes(eng::ClassRegistry& r);           // game/player/register_player.cpp
void register_controls_classes(eng::ClassRegistry& r);         // game/player/register_controls.cpp
void register_run_classes(eng::ClassRegistry& r);              // game/run/register_run.cpp
void register_world_classes(eng::ClassRegistry& r);            // game/world/register_world.cpp
void register_hazard_classes(eng::ClassRegistry& r);           // game/world/hazards/register_hazards.cpp
void register_pickup_classes(eng::ClassRegistry& r);           // game/run/pickups/register_pickups.cpp
void register_chase_classes(eng::ClassRegistry& r);            // game/world/chase/register_chase.cpp
void register_course_classes(eng::ClassRegistry& r);           // game/world/course/register_course.cpp
void register_scenes_classes(eng::ClassRegistry& r);           // game/scenes/register_scenes.cpp
void register_service_classes(eng::ClassRegistry& r);          // game/ads/register_services.cpp
void register_enemy_classes(eng::ClassRegistry& r);            // game/combat/register_combat.cpp
void register_attack_classes(eng::ClassRegistry& r);           // game/player/attacks/register_attacks.cpp
void register_mob_classes(eng::ClassRegistry& r);              // game/world/mobs/register_mobs.cpp
void register_scenery_classes(eng::ClassRegistry& r);          // game/world/scenery/register_scenery.cpp
void register_arena_classes(eng::ClassRegistry& r);            // game/arena/register_arena.cpp
void register_tier_shop_classes(eng::ClassRegistry& r);        // game/progression/tiers/register_tier_shops.cpp
void register_progression_classes(eng::ClassRegistry& r);      // game/progression/register_progression.cpp
void register_shop_navigation_classes(eng::ClassRegistry& r);  // game/shops/navigation/register_navigation.cpp
}  // namespace game
