#pragma once
// Buttons elsewhere that open the stats screen on one of its pages: the shop hub's "Skills" opens
// it on the skills shop, its "Stats" on the stats.
#include "engine/core/component.hpp"

namespace game {

class OpenStatsPage : public eng::Component {
  ENG_COMPONENT(OpenStatsPage)
 public:
  void OpenStats();
  void OpenAttributes();
  void OpenSkills();

 private:
  void open(int page);
};

}  // namespace game
