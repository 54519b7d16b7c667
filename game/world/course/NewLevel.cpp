/*
 * Ends the course when an object tagged Player enters the trigger: it stores the Lvl2 preference,
 * then swaps the run's objects for the game-over one.
 */
#include "game/world/course/NewLevel.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/prefs/pref_store.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/vocabulary.hpp"

namespace game {

ENG_DESCRIBE(NewLevel) {
  c.field("Grasshopper", &NewLevel::Grasshopper)
      .field("GameOver", &NewLevel::GameOver)
      .field("pause", &NewLevel::pause)
      .field("distance", &NewLevel::distance)
      .field("coins", &NewLevel::coins);
}

namespace {
// An empty reference is passed over, so one unset object does not keep the others from switching.
void set_active(eng::Ref<eng::GameObject>& o, bool active) {
  if (eng::GameObject* p = o.get()) p->set_active(active);
}
}  // namespace

void NewLevel::on_trigger_enter(eng::Collider2D& other) {
  if (!other.object().compare_tag(tags::Player)) return;
  // Writes the same value on every entry, so a repeated touch changes nothing.
  engine().prefs().set<float>(keys::Lvl2, 1);
  set_active(Grasshopper, false);
  set_active(GameOver, true);
  set_active(coins, false);
  set_active(distance, false);
  set_active(pause, false);
}

}  // namespace game
