#include "engine/core/registry.hpp"
#include "game/progression/attributes/LvlPointShower.hpp"
#include "game/progression/level/LevelDisplay.hpp"
#include "game/progression/tabs/OpenStatsPage.hpp"
#include "game/progression/tabs/StatsReturn.hpp"
#include "game/progression/tabs/StatsTabs.hpp"
#include "game/register_game.hpp"
#include "game/shops/skills/SkillsShop.hpp"

namespace game {

// Levels and experience, the attribute screen, the skills shop and the stats screen's pages.
void register_progression_classes(eng::ClassRegistry& r) {
  r.add<LevelDisplay>();
  r.add<LvlPointShower>();
  r.add<SkillsShop>();
  r.add<StatsTabs>();
  r.add<OpenStatsPage>();
  r.add<StatsReturn>();
}

}  // namespace game
