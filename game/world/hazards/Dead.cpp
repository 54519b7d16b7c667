/*
 * Sorts what falls in by tag, and the first match decides: the Player ends the run, the two course
 * tags go to a marker each, and other objects pass through untouched.
 */
#include "game/world/hazards/Dead.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/death_zone.hpp"

namespace game {

ENG_DESCRIBE(Dead) {
  c.field("respawn", &Dead::respawn)
      .field("respawn2", &Dead::respawn2)
      .field("Grasshopper", &Dead::Grasshopper)
      .field("GameOver", &Dead::GameOver)
      .field("pause", &Dead::pause)
      .field("distance", &Dead::distance)
      .field("coins", &Dead::coins);
}

void Dead::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  // The call takes coins, distance, pause, the reverse of the field order; all share one type, so
  // a swap would still compile.
  if (o.compare_tag(tags::Player))
    end_run_in_zone(Grasshopper, GameOver, coins, distance, pause);
  else if (o.compare_tag(tags::Enemy1))
    move_to_marker(o, respawn);
  else if (o.compare_tag(tags::Mud))
    move_to_marker(o, respawn2);
}

}  // namespace game
