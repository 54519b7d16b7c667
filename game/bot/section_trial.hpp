#pragma once
// One course section on its own: the run scene is started by the bot as a player starts it, then
// the section is placed far ahead on flat ground, the hero is put before it and the avalanche is
// switched off, and the bot runs it. What the designer and the suite ask of a section: can this
// skill get through it, and if not, what stops it.
#include <string>
#include <vector>

#include "game/bot/RunBot.hpp"

namespace eng {
class Engine;
}

namespace game::bot {

struct SectionTrial {
  std::string section;
  bool passed = false;
  std::string hurt_by;        // what took health first, or ""
  std::string stopped;        // "", "hurt", "fell", "stuck", "gate" (it took the arena's gate)
  float reached = 0;          // how far into the section the hero got (units)
  float width = 0;
  std::vector<Action> actions;  // x in section units (hero_x − where the section begins)
};

// Plays `section` once with `bot` (its skill and random draws) on `engine`, which must have the
// game's classes and content.
SectionTrial try_section(eng::Engine& engine, RunBot& bot, const std::string& section);

// Every section that the course spawner can place, pool by pool (the first pool first).
std::vector<std::string> course_sections(eng::Engine& engine);

}  // namespace game::bot
