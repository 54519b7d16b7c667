/*
 * Swaps one set of walls and flies for another once the watched object is inactive or gone.
 */
#include "game/run/IfFalse.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/game_object.hpp"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->set_active(shown);
}
}  // namespace

ENG_DESCRIBE(IfFalse) {
  c.field("flies", &IfFalse::flies)
      .field("FliesToSpawn", &IfFalse::FliesToSpawn)
      .field("Wall", &IfFalse::Wall)
      .field("Wall1", &IfFalse::Wall1)
      .field("WalltoSpawn", &IfFalse::WalltoSpawn);
}

// Nothing is latched: the swap is reapplied on each frame while flies is absent, and stays as it
// is if flies becomes active again.
void IfFalse::update() {
  // Flies removed from the scene count as gone too.
  if (flies && flies->active_in_hierarchy()) return;
  show(FliesToSpawn, true);
  show(WalltoSpawn, true);
  show(Wall, false);
  show(Wall1, false);
}

}  // namespace game
