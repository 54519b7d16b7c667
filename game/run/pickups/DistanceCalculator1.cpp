#include "game/run/pickups/DistanceCalculator1.hpp"

#include <algorithm>

#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/pickups/whole_number.hpp"

namespace game {

namespace {
// World units to metres for the run scene's layout: the counter's object follows the hero and
// `start` sits 1400 units from it, so the run begins at 0 m. 25 units make a metre, so the run
// reads about 5 m a second and the best-distance gates of the shops (200 m, 1000 m) are a few
// minutes of good running away, not a quarter of an hour.
constexpr float DistanceOrigin = 1400;
constexpr float UnitsPerMetre = 25;
constexpr int DoubledRubiesLevel = 3;  // X2Upgrades from which the bonus doubles rubies
constexpr eng::Color RecordTint{1, 0.5f, 0, 1};
constexpr std::string_view Metres = " m";
constexpr std::string_view BestLabel = "Best: ";

// How long the double-reward bonus lasts by its level; level 1 keeps the scene's value.
float bonus_duration(int level, float current) {
  if (level == 0) return 10;
  if (level >= 2 && level <= 4) return 13;
  if (level >= 5) return 20;
  return current;
}
}  // namespace

ENG_DESCRIBE(DistanceCalculator1) {
  using D = DistanceCalculator1;
  c.field("ScoreT", &D::ScoreT)
      .field("GDistanceText", &D::GDistanceText)
      .field("GMDistanceText", &D::GMDistanceText)
      .field("start", &D::start)
      .field("distance", &D::distance)
      .field("Score", &D::Score)
      .field("OldScore", &D::OldScore)
      .field("GMScoreDistanceText", &D::GMScoreDistanceText)
      .field("ScoreCup", &D::ScoreCup)
      .field("ScoreSlider", &D::ScoreSlider)
      .field("StartingCrystals", &D::StartingCrystals)
      .field("Crystals", &D::Crystals)
      .field("EarnedCrystals", &D::EarnedCrystals)
      .field("GEarnedCrystals", &D::GEarnedCrystals)
      .field("GMEarnedCrystals", &D::GMEarnedCrystals)
      .field("StartingRubies", &D::StartingRubies)
      .field("Rubies", &D::Rubies)
      .field("EarnedRubies", &D::EarnedRubies)
      .field("GEarnedRubies", &D::GEarnedRubies)
      .field("GMEarnedRubies", &D::GMEarnedRubies)
      .field("X2Upgrades", &D::X2Upgrades)
      .field("X2Bonus", &D::X2Bonus)
      .field("X2Timer", &D::X2Timer)
      .field("X2Duration", &D::X2Duration, {0, eng::limits::value})
      .op("SetScoreSlider", &D::SetScoreSlider)
      .op("X2Ad", &D::X2Ad);
}

void DistanceCalculator1::awake() {
  const eng::PrefStore& prefs = engine().prefs();
  StartingCrystals = prefs.get<float>(keys::Crystals, StartingCrystals);
  StartingRubies = prefs.get<float>(keys::Rubies, 0);
  Score = prefs.get<float>(keys::Score, 0);
  OldScore = Score;
  if (ScoreT) ScoreT->set_text(std::string(BestLabel) + whole_number(Score, Metres));
  X2Upgrades = prefs.get<int>(keys::X2Upgrades, X2Upgrades);
  X2Duration = bonus_duration(X2Upgrades, X2Duration);
}

void DistanceCalculator1::update() {
  eng::PrefStore& prefs = engine().prefs();
  const float start_x = start ? start->position().x : 0;
  // The furthest point reached: a hero put back (the tutorial's spikes) never sees the count fall.
  const float here = (start_x + object().position().x - DistanceOrigin) / UnitsPerMetre;
  distance = reached_any_ ? std::max(distance, here) : here;
  reached_any_ = true;
  show_whole_number(GDistanceText.get(), distance, Metres);
  show_whole_number(GMDistanceText.get(), distance, Metres);

  if (distance > Score) {
    Score = distance;
    prefs.set<float>(keys::Score, Score);
  }

  // The store's table takes these at once; the file is written at most once a second.
  show_whole_number(GEarnedCrystals.get(), EarnedCrystals);
  show_whole_number(GMEarnedCrystals.get(), EarnedCrystals);
  Crystals = EarnedCrystals + StartingCrystals;
  prefs.set<float>(keys::Crystals, Crystals);

  show_whole_number(GEarnedRubies.get(), EarnedRubies);
  show_whole_number(GMEarnedRubies.get(), EarnedRubies);
  Rubies = EarnedRubies + StartingRubies;
  prefs.set<float>(keys::Rubies, Rubies);

  if (X2Bonus) {
    X2Timer += time().delta();
    if (X2Timer >= X2Duration) {
      X2Bonus = false;
      X2Timer = 0;
    }
  }
}

void DistanceCalculator1::SetRuby(float EarnedRubies1) {
  EarnedRubies += (X2Bonus && X2Upgrades >= DoubledRubiesLevel) ? 2 * EarnedRubies1 : EarnedRubies1;
}

void DistanceCalculator1::SetCrystal(float EarnedCrystals1) {
  EarnedCrystals += X2Bonus ? 2 * EarnedCrystals1 : EarnedCrystals1;
}

void DistanceCalculator1::SetScoreSlider() {
  if (GMScoreDistanceText) GMScoreDistanceText->set_text(whole_number(Score, Metres));
  // With no best distance yet the bar stays empty rather than dividing by zero.
  if (ScoreSlider) ScoreSlider->set_value(Score > 0 ? distance / Score : 0);
  if (distance >= OldScore) {
    if (GMScoreDistanceText) GMScoreDistanceText->set_color(RecordTint);
    if (ScoreCup) ScoreCup->set_color(RecordTint);
  }
}

void DistanceCalculator1::X2Ad() {
  EarnedCrystals *= 2;
  EarnedRubies *= 2;
}

DistanceCalculator1* find_run_counter(const eng::Scene& scene) {
  if (eng::GameObject* o = scene.find(names::Admob))
    if (auto* counter = o->get_component<DistanceCalculator1>()) return counter;
  if (eng::GameObject* o = scene.find_with_tag(tags::Admob)) return o->get_component<DistanceCalculator1>();
  return nullptr;
}

}  // namespace game
