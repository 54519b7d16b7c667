#include "game/shops/navigation/GoSpeedShop.hpp"

#include "engine/core/describe.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/shops/navigation/go_to.hpp"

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
void GoSpeedShop::GoStats() { go_to_scene(*this, scenes::Stats); }
void GoSpeedShop::GoMainShop() { go_to_scene(*this, scenes::MainShop); }
void GoSpeedShop::GoMenu() { go_to_scene(*this, scenes::Menu); }
void GoSpeedShop::GoDamageShop() { go_to_scene(*this, scenes::DamageShop); }

}  // namespace game
