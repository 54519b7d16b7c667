#include "game/progression/level/experience.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"

namespace game {
namespace {

// The save's ranges (key_ranges.cpp): experience and points stay within them however long one plays.
constexpr int64_t most_experience = 1'000'000'000;
constexpr int64_t most_points = 1'000'000;
// One run or arena payout never pays more than this: far beyond any real run, and small enough that
// a broken distance cannot fill the experience range in one go.
constexpr int64_t most_per_award = 10'000'000;

int64_t total_for(int64_t level) { return 50 * level * level + 450 * level; }

}  // namespace

int experience_for_level(int level) {
  if (level <= 0) return 0;
  return static_cast<int>(total_for(std::min(level, MaxLevel)));
}

int level_for_experience(int experience) {
  if (experience <= 0) return 0;
  // The curve is increasing; the level is the last one whose total is covered. A solve of the square
  // gives a first guess; the two loops make it exact whatever the rounding.
  int level = static_cast<int>((-450.0 + std::sqrt(450.0 * 450.0 + 200.0 * experience)) / 100.0);
  level = std::clamp(level, 0, MaxLevel);
  while (level > 0 && total_for(level) > experience) --level;
  while (level < MaxLevel && total_for(level + 1) <= experience) ++level;
  return level;
}

LevelProgress level_progress(int experience) {
  LevelProgress p;
  p.level = level_for_experience(experience);
  if (p.level >= MaxLevel) {
    p.fraction = 1;
    return p;
  }
  const int64_t start = total_for(p.level);
  p.to_next = static_cast<int>(total_for(p.level + 1) - start);
  p.into_level = static_cast<int>(std::max<int64_t>(0, experience - start));
  p.fraction = static_cast<float>(p.into_level) / static_cast<float>(p.to_next);
  return p;
}

LevelProgress level_progress(int experience, int stored_level) {
  const int level = std::clamp(stored_level, 0, MaxLevel);
  if (level <= level_for_experience(experience)) return level_progress(experience);
  LevelProgress p;
  p.level = level;
  if (level >= MaxLevel) {
    p.fraction = 1;
    return p;
  }
  const int64_t start = total_for(level);
  p.to_next = static_cast<int>(total_for(level + 1) - start);
  p.into_level = static_cast<int>(std::max<int64_t>(0, experience - start));
  p.fraction = static_cast<float>(p.into_level) / static_cast<float>(p.to_next);
  return p;
}

ExperienceAward add_experience(eng::PrefStore& prefs, int experience) {
  ExperienceAward a;
  a.level_before = prefs.get<int>(keys::lvl, 0);
  a.level_after = a.level_before;
  if (experience <= 0) return a;
  a.experience = static_cast<int>(std::min<int64_t>(experience, most_per_award));

  const int64_t before = std::max(0, prefs.get<int>(keys::Experience, 0));
  const int64_t total = std::min(most_experience, before + a.experience);
  prefs.set<int>(keys::Experience, static_cast<int>(total));

  const int reached = level_for_experience(static_cast<int>(total));
  if (reached > a.level_before) {
    a.level_after = reached;
    a.points_added = reached - a.level_before;
    prefs.set<int>(keys::lvl, reached);
    const int64_t points = std::max(0, prefs.get<int>(keys::lvlpoints, 0));
    prefs.set<int>(keys::lvlpoints, static_cast<int>(std::min(most_points, points + a.points_added)));
  }
  prefs.flush();
  return a;
}

ExperienceAward award_run_experience_for(eng::PrefStore& prefs, float metres) {
  if (!(metres > 0) || !std::isfinite(metres)) return add_experience(prefs, 0);
  const double earned = std::floor(static_cast<double>(metres) / MetresPerExperience);
  return add_experience(prefs, static_cast<int>(std::min<double>(earned, most_per_award)));
}

void award_run_experience(eng::PrefStore& prefs, float metres) { award_run_experience_for(prefs, metres); }

void award_arena_experience(eng::PrefStore& prefs, int coins_won) {
  if (coins_won <= 0) return;
  const int64_t earned = static_cast<int64_t>(coins_won) * ExperiencePerArenaCoin;
  add_experience(prefs, static_cast<int>(std::min(earned, most_per_award)));
}

bool run_scene_pays_experience(std::string_view scene_name) { return scene_name != "Tutorial"; }

}  // namespace game
