/*
 * Rolls a chain of one chance, where index 0 means the ruby and index 1 becomes a null template,
 * so that only the removal is left.
 */
#include "game/world/course/RubySpawner.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "game/world/course/roll_chain.hpp"
#include "game/world/course/spawn_point.hpp"

namespace game {

ENG_DESCRIBE(RubySpawner) {
  c.field("Ruby", &RubySpawner::Ruby).field("Chance", &RubySpawner::Chance, eng::Range{0, 100});
}

void RubySpawner::awake() {
  const float chances[] = {Chance};
  spawn_here_and_leave(*this, roll_chain(engine().random(), chances) == 0 ? Ruby : nullptr);
}

}  // namespace game
