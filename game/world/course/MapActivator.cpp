/*
 * Filters entering colliders by tag, so that only Player has an effect; an empty Part is skipped,
 * and nothing here switches it off again.
 */
#include "game/world/course/MapActivator.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(MapActivator) { c.field("Part", &MapActivator::Part); }

void MapActivator::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Player)) return;
  if (eng::GameObject* part = Part.get()) part->set_active(true);
}

}  // namespace game
