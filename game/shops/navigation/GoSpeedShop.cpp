#include "game/shops/navigation/GoSpeedShop.hpp"

#include "engine/core/describe.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/progression/tabs/StatsReturn.hpp"
#include "game/screen/go_to.hpp"

namespace game {

ENG_DESCRIBE(GoSpeedShop) {
  c.op("GoSpeed", &GoSpeedShop::GoSpeed)
      .op("GoHP", &GoSpeedShop::GoHP)
      .op("GoregenHP", &GoSpeedShop::GoregenHP)
      .op("GoregenResist", &GoSpeedShop::GoregenResist)
      .op("GoStats", &GoSpeedShop::GoStats)
      .op("GoMainShop", &GoSpeedShop::GoMainShop)
      .op("GoMenu", &GoSpeedShop::GoMenu)
      .op("GoDamageShop", &GoSpeedShop::GoDamageShop);
}

// The regeneration button opens the health-regeneration shop and the resist button the resistance
// shop; their operation names are older than the screens.
void GoSpeedShop::GoSpeed() { go_to_scene(*this, scenes::Speed); }
void GoSpeedShop::GoHP() { go_to_scene(*this, scenes::HPShop); }
void GoSpeedShop::GoregenHP() { go_to_scene(*this, scenes::RegenShop); }
void GoSpeedShop::GoregenResist() { go_to_scene(*this, scenes::ResistShop); }
// The stats screen opened from the hub comes back to the hub.
void GoSpeedShop::GoStats() {
  StatsReturn::return_next_to(scenes::Shop);
  if (!go_to_scene(*this, scenes::Stats)) StatsReturn::return_next_to(-1);
}
void GoSpeedShop::GoMainShop() { go_to_scene(*this, scenes::MainShop); }
void GoSpeedShop::GoMenu() { go_to_scene(*this, scenes::Menu); }
void GoSpeedShop::GoDamageShop() { go_to_scene(*this, scenes::DamageShop); }

}  // namespace game
