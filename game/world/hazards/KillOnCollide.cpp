#include "game/world/hazards/KillOnCollide.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/death_zone.hpp"

namespace game {

ENG_DESCRIBE(KillOnCollide) {
  c.field("Pause", &KillOnCollide::Pause)
      .field("Distance", &KillOnCollide::Distance)
      .field("Crystals", &KillOnCollide::Crystals)
      .field("GameMusic", &KillOnCollide::GameMusic)
      .field("GameOver", &KillOnCollide::GameOver);
}

void KillOnCollide::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& hero = other.object();
  if (!hero.compare_tag(tags::Player)) return;
  // Removal waits for the end of the frame; whatever still refers to the hero then reads empty.
  scene().destroy(hero);
  set_shown(Pause, false);
  set_shown(Distance, false);
  set_shown(Crystals, false);
  set_shown(GameMusic, false);
  set_shown(GameOver, true);
}

}  // namespace game
