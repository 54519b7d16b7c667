#pragma once
// "Watch" and "Share run": the game-over panel's and the stats screen's way back to a kept run.
// Watch plays the last run, or the best, again in the run scene (the program shows it, with
// pause, ×2 and leave); Share hands the best run's replay file to the share sheet. Each button is
// greyed while there is no such run (and Watch where the program cannot show one).
#include <filesystem>
#include <string>

#include "engine/core/component.hpp"

namespace game {

class WatchRun : public eng::Component {
  ENG_COMPONENT(WatchRun)
 public:
  std::string Which = "last";  // "last" or "best"

  void Watch();
  void Share();
  void on_enable() override;
  void update() override;  // a run kept after the panel showed (its game over) ungreys the button

  // The replay Which names in the save's replay folder; empty when there is none.
  std::filesystem::path replay() const;

 private:
  void refresh();
  float since_ = 0;
};

}  // namespace game
