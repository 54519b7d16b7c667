/*
 * Picks one of three templates with a single chain roll and leaves placing and removal to
 * spawn_here_and_leave.
 */
#include "game/world/course/RandomCrystalSpawn.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/world/course/roll_chain.hpp"
#include "game/world/course/spawn_point.hpp"

namespace game {

ENG_DESCRIBE(RandomCrystalSpawn) {
  c.field("Crystal1", &RandomCrystalSpawn::Crystal1)
      .field("Crystal2", &RandomCrystalSpawn::Crystal2)
      .field("Crystal3", &RandomCrystalSpawn::Crystal3);
}

void RandomCrystalSpawn::awake() {
  const eng::Template* crystals[] = {Crystal1, Crystal2, Crystal3};
  // Comes to 33 % for the first, 0.67 × 33 = 22.11 % for the second and the remaining 44.89 % for
  // the third.
  const int k = roll_chain(engine().random(), 3, chance);
  spawn_here_and_leave(*this, crystals[k]);
}

}  // namespace game
