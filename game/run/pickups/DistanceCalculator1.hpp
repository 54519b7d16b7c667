#pragma once
// The run counter, on the run scene's object named and tagged "Admob": the distance run in metres,
// the best distance (the score), and the crystals and rubies of this run. It writes the totals to
// the save store every frame, so a run left half-way keeps whatever it collected; revives pay by
// lowering the starting totals. It also runs the double-reward bonus.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
}  // namespace eng

namespace game {

class DistanceCalculator1 : public eng::Component {
  ENG_COMPONENT(DistanceCalculator1)
 public:
  // Fields, in the order of the field table.
  eng::Ref<eng::Text> ScoreT;  // the best distance, on the opening menu
  eng::Ref<eng::Text> GDistanceText;
  eng::Ref<eng::Text> GMDistanceText;
  eng::Ref<eng::GameObject> start;  // reference point of the distance
  float distance = 0;               // metres
  float Score = 0;                  // best distance, metres
  float OldScore = 0;               // the best distance when the run began
  eng::Ref<eng::Text> GMScoreDistanceText;
  eng::Ref<eng::Image> ScoreCup;
  eng::Ref<eng::Slider> ScoreSlider;
  float StartingCrystals = 0;  // owned at the start, less what revives cost
  float Crystals = 0;
  float EarnedCrystals = 0;
  eng::Ref<eng::Text> GEarnedCrystals;
  eng::Ref<eng::Text> GMEarnedCrystals;
  float StartingRubies = 0;
  float Rubies = 0;
  float EarnedRubies = 0;
  eng::Ref<eng::Text> GEarnedRubies;
  eng::Ref<eng::Text> GMEarnedRubies;
  int X2Upgrades = 0;
  bool X2Bonus = false;  // the double-reward bonus is on
  float X2Timer = 0;     // seconds since it was (re)started
  float X2Duration = 10;

  // Adds rubies; doubled while the bonus is on, from double-reward level 3.
  void SetRuby(float EarnedRubies1);
  // Adds crystals; doubled while the bonus is on.
  void SetCrystal(float EarnedCrystals1);
  // Fills the game-over panel's record display: the best distance, this run against it, and the
  // cup and best distance in orange when this run equalled or beat the old record.
  void SetScoreSlider();
  // The double-reward video's prize: this run's crystals and rubies, twice over.
  void X2Ad();

  void awake() override;
  void update() override;

 private:
  bool reached_any_ = false;  // distance holds a measured value
};

// The run counter of the scene: on the object named "Admob", else on the one tagged so. Null when
// the scene has none.
DistanceCalculator1* find_run_counter(const eng::Scene& scene);

}  // namespace game
