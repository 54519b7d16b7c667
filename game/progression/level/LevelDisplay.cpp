/*
 * Draws the level, the bar and the gains, rebuilding them only when the saved experience, level or
 * points differ from what was last drawn. awake() takes the starting experience and level, and
 * update() measures the gains against them.
 */
#include "game/progression/level/LevelDisplay.hpp"

#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progression/level/experience.hpp"
#include "game/screen/screen_refs.hpp"

namespace game {

using screen::put;

ENG_DESCRIBE(LevelDisplay) {
  using L = LevelDisplay;
  c.field("LevelText", &L::LevelText)
      .field("LevelBar", &L::LevelBar)
      .field("LevelFill", &L::LevelFill)
      .field("ProgressText", &L::ProgressText)
      .field("PointsText", &L::PointsText)
      .field("GainText", &L::GainText);
}

std::string grouped(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  // Works from the right, so the positions still to come do not shift: 1234567 becomes "1234 567",
  // then "1 234 567". The sign is added afterwards and never counts as a digit.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), " ");
  return n < 0 ? "-" + digits : digits;
}

void LevelDisplay::awake() {
  const eng::PrefStore& prefs = engine().prefs();
  experience_at_open_ = prefs.get<int>(keys::Experience, 0);
  level_at_open_ = prefs.get<int>(keys::lvl, 0);
}

void LevelDisplay::update() {
  const eng::PrefStore& prefs = engine().prefs();
  const int experience = prefs.get<int>(keys::Experience, 0);
  const int stored = prefs.get<int>(keys::lvl, 0);
  const int points = prefs.get<int>(keys::lvlpoints, 0);
  const Shown now{experience, stored, points};
  // shown_ starts empty and equals no value, so the first update always draws.
  if (shown_ == now) return;  // the texts and the bar already say so
  shown_ = now;
  // A stored level of 12 with 9 500 experience stays at 12: its total is 12 600, so the bar is
  // empty and the text reads "0 / 1 700 XP".
  const LevelProgress p = level_progress(experience, stored);

  put(LevelText, "Level " + std::to_string(p.level));
  if (eng::Slider* bar = LevelBar.get()) bar->set_value(p.fraction);
  if (eng::Image* fill = LevelFill.get()) fill->set_fill_amount(p.fraction);
  put(ProgressText, p.to_next > 0 ? grouped(p.into_level) + " / " + grouped(p.to_next) + " XP" : "Top level");
  put(PointsText, points == 1 ? "1 point to spend" : std::to_string(points) + " points to spend");
  const int gained = experience - experience_at_open_;
  const int levels = stored - level_at_open_;
  std::string gain;
  // Going from 9 000 to 10 234 experience and from level 9 to 10 gives "+1 234 XP, level up!".
  if (gained > 0) gain = "+" + grouped(gained) + " XP";
  if (levels > 0) gain += levels == 1 ? ", level up!" : ", +" + std::to_string(levels) + " levels";
  put(GainText, gain);
}

}  // namespace game
