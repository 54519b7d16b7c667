#pragma once
// The player's level, read from the save every frame: "Level 12", a bar to the next level, the
// experience along it and, optionally, the unspent level points and the experience this scene has
// brought (the run's, on the game-over panel).
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class LevelDisplay : public eng::Component {
  ENG_COMPONENT(LevelDisplay)
 public:
  eng::Ref<eng::Text> LevelText;     // "Level 12"
  eng::Ref<eng::Slider> LevelBar;    // 0 … 1 to the next level
  eng::Ref<eng::Image> LevelFill;    // or a filled image
  eng::Ref<eng::Text> ProgressText;  // "340 / 1 700 XP", "Top level"
  eng::Ref<eng::Text> PointsText;    // "3 points to spend"; may be empty
  eng::Ref<eng::Text> GainText;      // "+1 234 XP"; may be empty; empty text until something is earned

  void awake() override;
  void update() override;

 private:
  int experience_at_open_ = 0;
  int level_at_open_ = 0;
  // What the read-outs show now: they are built again only when one of these changes.
  struct Shown {
    int experience = 0, level = 0, points = 0;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> shown_;
};

// "12 345": thousands apart, easier to read at a glance.
std::string grouped(long long n);

}  // namespace game
