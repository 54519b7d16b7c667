#pragma once
#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

struct sound_recipe {
  std::string name;
  buffer (*make)();
};

// Every sound the synthesiser knows, effects first, then loops.
const std::vector<sound_recipe>& all_sounds();

// Every one-shot ends here: silent edges, peak at -3 dBFS.
buffer finish_effect(buffer b, double fade_in = 0.003, double fade_out = 0.01);

// Effects (one-shots).
buffer make_jump();
buffer make_land();
buffer make_slide();
buffer make_dash();
buffer make_click();
buffer make_hurt();
buffer make_revive();
buffer make_gameover();
buffer make_pickup();
buffer make_energy();
// Pick-ups and hazards of the course.
buffer make_crystal();
buffer make_ruby();
buffer make_bonus();
buffer make_spike_break();
buffer make_swamp();
// The fight: hero's attacks, enemies, rewards and gadgets.
buffer make_cast();
buffer make_fireball();
buffer make_explosion();
buffer make_enemy_hit();
buffer make_enemy_die();
buffer make_shield();
buffer make_coin();
buffer make_spring();
// Loops: their length is exact and their end runs straight into their start.
buffer make_music_menu();
buffer make_music_run();
buffer make_avalanche();
buffer make_music_arena();
buffer make_music_dark();

}  // namespace sfx
