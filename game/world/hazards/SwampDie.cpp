#include "game/world/hazards/SwampDie.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/death_zone.hpp"

namespace game {

ENG_DESCRIBE(SwampDie) {
  c.field("player", &SwampDie::player)
      .field("GameOver", &SwampDie::GameOver)
      .field("Pause", &SwampDie::Pause)
      .field("Distance", &SwampDie::Distance)
      .field("Coins", &SwampDie::Coins);
}

// The swamp looks the hero up as "GrassHopper"; this game's hero is named "Character", so that
// name is the fallback. With neither, the scene's reference stays.
void SwampDie::start() {
  eng::GameObject* hero = scene().find(names::GrassHopper);
  if (!hero) hero = scene().find(names::Character);
  if (hero) player = hero;
}

void SwampDie::on_collision_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  // The hero mid-dash carries another tag, but it is still the hero: it ends the run too, rather
  // than vanishing with no game-over panel.
  if (o.compare_tag(tags::Player) || player == &o) {
    set_shown(GameOver, true);
    set_shown(Pause, false);
    set_shown(Distance, false);
    set_shown(Coins, false);
    if (eng::GameObject* hero = player.get()) scene().destroy(*hero);
  } else {
    scene().destroy(o);
  }
}

}  // namespace game
