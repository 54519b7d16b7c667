/*
 * Contacts with Stair-tagged objects switch the referenced controller: entering clears StartRun
 * and disables dash and slide, leaving reverses both. awake() fills the reference from the
 * component's own object if none was set. Both callbacks look it up afresh on each contact and do
 * nothing when it is empty.
 */
#include "game/world/mobs/ObstacleChecker.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/PlatformerCharacter2D.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(ObstacleChecker) { c.field("PlatformerCharacter2D", &ObstacleChecker::PlatformerCharacter2D); }

// On the hero's own object the controller is at hand; the scene may point elsewhere.
void ObstacleChecker::awake() {
  if (!PlatformerCharacter2D) PlatformerCharacter2D = object().get_component<game::PlatformerCharacter2D>();
}

void ObstacleChecker::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Stair)) return;
  if (game::PlatformerCharacter2D* pc = PlatformerCharacter2D.get()) {
    pc->StartRun = false;
    pc->DisableDashAndSlide();
  }
}

void ObstacleChecker::on_trigger_exit(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Stair)) return;
  if (game::PlatformerCharacter2D* pc = PlatformerCharacter2D.get()) {
    pc->StartRun = true;
    pc->EnableDashAndSlide();
  }
}

}  // namespace game
