/*
 * Handles one entry of the Player in a fixed run of independent steps. An empty reference skips
 * its own step only, so the wall can still open when no respawn point is set.
 */
#include "game/world/course/NewStart.hpp"

#include "engine/core/describe.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(NewStart) {
  c.field("respawn", &NewStart::respawn)
      .field("Wall", &NewStart::Wall)
      .field("Resisit", &NewStart::Resisit)
      .field("Flies", &NewStart::Flies);
}

void NewStart::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Player)) return;
  // Moves the object that entered, and sets only its position.
  if (const eng::GameObject* to = respawn.get()) other.object().set_position(to->position());
  if (eng::GameObject* w = Wall.get()) w->set_active(false);
  if (eng::GameObject* r = Resisit.get()) r->set_active(true);
  if (eng::GameObject* f = Flies.get()) f->set_active(true);
}

}  // namespace game
