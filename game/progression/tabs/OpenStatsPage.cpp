#include "game/progression/tabs/OpenStatsPage.hpp"

#include "engine/core/describe.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/progression/tabs/StatsReturn.hpp"
#include "game/progression/tabs/StatsTabs.hpp"
#include "game/screen/go_to.hpp"

namespace game {

ENG_DESCRIBE(OpenStatsPage) {
  using O = OpenStatsPage;
  c.op("OpenStats", &O::OpenStats).op("OpenAttributes", &O::OpenAttributes).op("OpenSkills", &O::OpenSkills);
}

void OpenStatsPage::OpenStats() { open(0); }
void OpenStatsPage::OpenAttributes() { open(1); }
void OpenStatsPage::OpenSkills() { open(2); }

void OpenStatsPage::open(int page) {
  // A scene that cannot load leaves no request behind for a later one. These buttons sit on the
  // shop hub, so the screen's Back returns there.
  StatsTabs::open_next_on(page);
  StatsReturn::return_next_to(scenes::Shop);
  if (!go_to_scene(*this, scenes::Stats)) {
    StatsTabs::open_next_on(-1);
    StatsReturn::return_next_to(-1);
  }
}

}  // namespace game
