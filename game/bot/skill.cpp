/*
 * Keeps a fixed table of skill presets and finds them by exact, case-sensitive name; callers
 * receive copies, so changing one leaves the table as it was.
 */
#include "game/bot/skill.hpp"

namespace game::bot {

namespace {
const std::vector<Skill>& skills() {
  // Table order is the order skill_names() returns.
  static const std::vector<Skill> all = {
      {"expert", 0.0, 0.0, 0.0},
      {"good", 0.060, 0.250, 0.0},
      {"casual", 0.120, 0.400, 0.10},
  };
  return all;
}
}  // namespace

std::optional<Skill> skill_named(std::string_view name) {
  for (const Skill& s : skills())
    if (s.name == name) return s;
  return std::nullopt;
}

std::vector<std::string> skill_names() {
  std::vector<std::string> names;
  for (const Skill& s : skills()) names.push_back(s.name);
  return names;
}

}  // namespace game::bot
