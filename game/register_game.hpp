#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {
// Registers every behaviour class of the game by name, for scenes, templates and scripts.
void register_game_classes(eng::ClassRegistry& r);

// Each subsystem folder lists the classes of its own files, in its register.cpp.
void register_screen_classes(eng::ClassRegistry& r);
void register_player_classes(eng::ClassRegistry& r);
void register_run_classes(eng::ClassRegistry& r);
void register_combat_classes(eng::ClassRegistry& r);
void register_world_classes(eng::ClassRegistry& r);
void register_arena_classes(eng::ClassRegistry& r);
void register_progression_classes(eng::ClassRegistry& r);
void register_shops_classes(eng::ClassRegistry& r);
void register_scenes_classes(eng::ClassRegistry& r);
void register_ads_classes(eng::ClassRegistry& r);
void register_audio_classes(eng::ClassRegistry& r);
void register_share_classes(eng::ClassRegistry& r);
}  // namespace game
