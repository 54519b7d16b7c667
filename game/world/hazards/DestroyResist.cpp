/*
 * Sets five scene objects to fixed states whenever the Player enters. The states are written
 * outright rather than toggled, so a second pass gives the same result, and nothing here brings
 * the earlier stretch back.
 */
#include "game/world/hazards/DestroyResist.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/death_zone.hpp"

namespace game {

ENG_DESCRIBE(DestroyResist) {
  c.field("Resist", &DestroyResist::Resist)
      .field("MudGround", &DestroyResist::MudGround)
      .field("Sand", &DestroyResist::Sand)
      .field("Wall", &DestroyResist::Wall)
      .field("Knives", &DestroyResist::Knives);
}

void DestroyResist::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Player)) return;
  set_shown(MudGround, false);
  set_shown(Resist, false);
  set_shown(Sand, true);
  set_shown(Wall, true);
  set_shown(Knives, false);
}

}  // namespace game
