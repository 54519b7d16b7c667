#pragma once
// How well the bot plays: when it acts against the best moment, how late it sees what came into
// view, and how often it forgets to act at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::bot {

struct Skill {
  std::string name;
  double timing_noise = 0;  // seconds: each action lands uniformly within ± this of its best moment
  double reaction = 0;      // seconds an object must have been in view before the bot acts on it
  double miss_chance = 0;   // 0 … 1: an action that is never pressed
};

// expert, good, casual. Empty for any other name.
std::optional<Skill> skill_named(std::string_view name);
std::vector<std::string> skill_names();

}  // namespace game::bot
