/*
 * Chooses by tag between ending the run and sending the object to one of two markers; other tags
 * have no effect.
 */
#include "game/world/hazards/Death.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/death_zone.hpp"

namespace game {

ENG_DESCRIBE(Death) {
  c.field("Grasshopper", &Death::Grasshopper)
      .field("GameOver", &Death::GameOver)
      .field("pause", &Death::pause)
      .field("distance", &Death::distance)
      .field("coins", &Death::coins)
      .field("respawn1", &Death::respawn1)
      .field("respawn2", &Death::respawn2);
}

void Death::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  // The markers are not numbered as in Dead: "Mud" goes to respawn1 here, and respawn2 serves only
  // "Mud1".
  if (o.compare_tag(tags::Player))
    end_run_in_zone(Grasshopper, GameOver, coins, distance, pause);
  else if (o.compare_tag(tags::Enemy1) || o.compare_tag(tags::Mud))
    move_to_marker(o, respawn1);
  else if (o.compare_tag(tags::Mud1))
    move_to_marker(o, respawn2);
}

}  // namespace game
