#pragma once
// Experience and the level. Every run pays its distance in experience at its game over, every arena
// win pays for its coins; the level follows from the experience by the level curve, and each level
// gained adds one unspent level point. The total is kept under the save key `Experience`.
//
// The curve: level L needs 500 + 100 × L more experience to reach level L + 1, so reaching level L
// takes 50 × L² + 450 × L in all (level 1: 500, level 10: 9 500, level 60: 207 000). A run pays one
// experience every four and a half metres, an arena win ten a coin. Ten runs a day of about
// 4 500 m (a good player's, revives and all) reach level 60 in three weeks; of 2 000 m in about
// seven. The level stops at MaxLevel.
#include <string_view>

namespace eng {
class PrefStore;
}

namespace game {

inline constexpr int MaxLevel = 100;
inline constexpr double MetresPerExperience = 4.5;
inline constexpr int ExperiencePerArenaCoin = 10;

// Total experience needed to stand at `level` (0 for level 0 and below; MaxLevel's total above it).
int experience_for_level(int level);
// The level a total of experience stands at, from 0 to MaxLevel.
int level_for_experience(int experience);

// Where a total of experience stands between its level and the next: for the bar to the next level.
struct LevelProgress {
  int level = 0;
  int into_level = 0;  // experience earned since the level was reached
  int to_next = 0;     // experience the level takes in all; 0 at MaxLevel
  float fraction = 0;  // into_level / to_next, 1 at MaxLevel
};
LevelProgress level_progress(int experience);
// The same for a stored level that may stand above what the experience gives (an older save): the
// bar then runs from that level's total to the next.
LevelProgress level_progress(int experience, int stored_level);

// What one award did.
struct ExperienceAward {
  int experience = 0;    // added
  int level_before = 0;  // the stored level
  int level_after = 0;
  int points_added = 0;  // one a level gained
};

// Adds experience, raises `lvl` by the curve and adds a level point a level gained, in one flush. A
// stored level above what the experience gives (an older save, a hand edit) is kept, and only
// levels beyond it pay points, so no level ever pays twice.
ExperienceAward add_experience(eng::PrefStore& prefs, int experience);

// A run's distance, once at its game over. A distance that is not a positive finite number pays
// nothing.
ExperienceAward award_run_experience_for(eng::PrefStore& prefs, float metres);
void award_run_experience(eng::PrefStore& prefs, float metres);
// An arena's coin payout.
void award_arena_experience(eng::PrefStore& prefs, int coins_won);

// Runs on the tutorial teach and pay nothing; every other run scene pays.
bool run_scene_pays_experience(std::string_view scene_name);

}  // namespace game
