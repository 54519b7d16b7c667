/*
 * Tests the tag of whatever enters and acts on the first match. The Player leads to a scene
 * request, so unlike Dead this zone needs no references to the hero, panel or read-outs; other
 * tags are ignored.
 */
#include "game/world/hazards/Dead1.hpp"

#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/world/hazards/death_zone.hpp"

namespace game {

ENG_DESCRIBE(Dead1) { c.field("respawn", &Dead1::respawn).field("respawn2", &Dead1::respawn2); }

void Dead1::on_trigger_enter(eng::Collider2D& other) {
  eng::GameObject& o = other.object();
  if (o.compare_tag(tags::Player))
    engine().request_scene(std::string(scenes::Game1));
  else if (o.compare_tag(tags::Enemy1))
    move_to_marker(o, respawn);
  else if (o.compare_tag(tags::Mud))
    move_to_marker(o, respawn2);
}

}  // namespace game
