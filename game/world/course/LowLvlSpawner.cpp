/*
 * Extends the course one section at a time. On start the spawner copies the running section count
 * from the level manager; when something with a Damage component touches it, that count picks one
 * of two pools, a roll picks a candidate in the pool, and the section is placed at the spawner's
 * own position. The raised count then goes back to the manager, which may change the avalanche's
 * speed, and the spawner destroys itself. The roll has to come before the count is raised, because
 * the count decides the pool.
 */
#include "game/world/course/LowLvlSpawner.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/progress/vocabulary.hpp"
#include "game/run/Damage.hpp"
#include "game/world/chase/LvlManager.hpp"
#include "game/world/course/roll_chain.hpp"

namespace game {

namespace {
using Pool = std::array<const eng::Template * LowLvlSpawner::*, LowLvlSpawner::pool_size>;
// Position in the table is the candidate index that roll() returns, so Lvl_1_1 is 0 and Lvl_1_20
// is 19. The order matters: the last entry is the fallback of the chain.
constexpr Pool pool1 = {
    &LowLvlSpawner::Lvl_1_1,  &LowLvlSpawner::Lvl_1_2,  &LowLvlSpawner::Lvl_1_3,  &LowLvlSpawner::Lvl_1_4,
    &LowLvlSpawner::Lvl_1_5,  &LowLvlSpawner::Lvl_1_6,  &LowLvlSpawner::Lvl_1_7,  &LowLvlSpawner::Lvl_1_8,
    &LowLvlSpawner::Lvl_1_9,  &LowLvlSpawner::Lvl_1_10, &LowLvlSpawner::Lvl_1_11, &LowLvlSpawner::Lvl_1_12,
    &LowLvlSpawner::Lvl_1_13, &LowLvlSpawner::Lvl_1_14, &LowLvlSpawner::Lvl_1_15, &LowLvlSpawner::Lvl_1_16,
    &LowLvlSpawner::Lvl_1_17, &LowLvlSpawner::Lvl_1_18, &LowLvlSpawner::Lvl_1_19, &LowLvlSpawner::Lvl_1_20};
constexpr Pool pool2 = {
    &LowLvlSpawner::Lvl_2_1,  &LowLvlSpawner::Lvl_2_2,  &LowLvlSpawner::Lvl_2_3,  &LowLvlSpawner::Lvl_2_4,
    &LowLvlSpawner::Lvl_2_5,  &LowLvlSpawner::Lvl_2_6,  &LowLvlSpawner::Lvl_2_7,  &LowLvlSpawner::Lvl_2_8,
    &LowLvlSpawner::Lvl_2_9,  &LowLvlSpawner::Lvl_2_10, &LowLvlSpawner::Lvl_2_11, &LowLvlSpawner::Lvl_2_12,
    &LowLvlSpawner::Lvl_2_13, &LowLvlSpawner::Lvl_2_14, &LowLvlSpawner::Lvl_2_15, &LowLvlSpawner::Lvl_2_16,
    &LowLvlSpawner::Lvl_2_17, &LowLvlSpawner::Lvl_2_18, &LowLvlSpawner::Lvl_2_19, &LowLvlSpawner::Lvl_2_20};
constexpr eng::Range percent{0, 100};
}  // namespace

ENG_DESCRIBE(LowLvlSpawner) {
  c.field("LvlsSpawned", &LowLvlSpawner::LvlsSpawned)
      .field("LvlManager", &LowLvlSpawner::LvlManager)
      .field("LowLvlSpawnChance", &LowLvlSpawner::LowLvlSpawnChance, percent)
      .field("MiddleLvlSpawnChance", &LowLvlSpawner::MiddleLvlSpawnChance, percent)
      .field("Lvl_1_1", &LowLvlSpawner::Lvl_1_1)
      .field("Lvl_1_2", &LowLvlSpawner::Lvl_1_2)
      .field("Lvl_1_3", &LowLvlSpawner::Lvl_1_3)
      .field("Lvl_1_4", &LowLvlSpawner::Lvl_1_4)
      .field("Lvl_1_5", &LowLvlSpawner::Lvl_1_5)
      .field("Lvl_1_6", &LowLvlSpawner::Lvl_1_6)
      .field("Lvl_1_7", &LowLvlSpawner::Lvl_1_7)
      .field("Lvl_1_8", &LowLvlSpawner::Lvl_1_8)
      .field("Lvl_1_9", &LowLvlSpawner::Lvl_1_9)
      .field("Lvl_1_10", &LowLvlSpawner::Lvl_1_10)
      .field("Lvl_1_11", &LowLvlSpawner::Lvl_1_11)
      .field("Lvl_1_12", &LowLvlSpawner::Lvl_1_12)
      .field("Lvl_1_13", &LowLvlSpawner::Lvl_1_13)
      .field("Lvl_1_14", &LowLvlSpawner::Lvl_1_14)
      .field("Lvl_1_15", &LowLvlSpawner::Lvl_1_15)
      .field("Lvl_1_16", &LowLvlSpawner::Lvl_1_16)
      .field("Lvl_1_17", &LowLvlSpawner::Lvl_1_17)
      .field("Lvl_1_18", &LowLvlSpawner::Lvl_1_18)
      .field("Lvl_1_19", &LowLvlSpawner::Lvl_1_19)
      .field("Lvl_1_20", &LowLvlSpawner::Lvl_1_20)
      .field("Lvl_2_1", &LowLvlSpawner::Lvl_2_1)
      .field("Lvl_2_2", &LowLvlSpawner::Lvl_2_2)
      .field("Lvl_2_3", &LowLvlSpawner::Lvl_2_3)
      .field("Lvl_2_4", &LowLvlSpawner::Lvl_2_4)
      .field("Lvl_2_5", &LowLvlSpawner::Lvl_2_5)
      .field("Lvl_2_6", &LowLvlSpawner::Lvl_2_6)
      .field("Lvl_2_7", &LowLvlSpawner::Lvl_2_7)
      .field("Lvl_2_8", &LowLvlSpawner::Lvl_2_8)
      .field("Lvl_2_9", &LowLvlSpawner::Lvl_2_9)
      .field("Lvl_2_10", &LowLvlSpawner::Lvl_2_10)
      .field("Lvl_2_11", &LowLvlSpawner::Lvl_2_11)
      .field("Lvl_2_12", &LowLvlSpawner::Lvl_2_12)
      .field("Lvl_2_13", &LowLvlSpawner::Lvl_2_13)
      .field("Lvl_2_14", &LowLvlSpawner::Lvl_2_14)
      .field("Lvl_2_15", &LowLvlSpawner::Lvl_2_15)
      .field("Lvl_2_16", &LowLvlSpawner::Lvl_2_16)
      .field("Lvl_2_17", &LowLvlSpawner::Lvl_2_17)
      .field("Lvl_2_18", &LowLvlSpawner::Lvl_2_18)
      .field("Lvl_2_19", &LowLvlSpawner::Lvl_2_19)
      .field("Lvl_2_20", &LowLvlSpawner::Lvl_2_20);
}

// Reads the field through a member pointer, so candidate(2, 0) gives this spawner's Lvl_2_1. Any
// pool number other than 1 means the second pool, and k is not checked: it must be 0 to 19. The
// result is null for an unset field.
const eng::Template* LowLvlSpawner::candidate(int pool, int k) const { return this->*(pool == 1 ? pool1 : pool2)[k]; }

void LowLvlSpawner::start() {
  if (eng::GameObject* manager = scene().find_with_tag(tags::LvlManager))
    if (auto* m = manager->get_component<game::LvlManager>()) {
      // The member hides the class of the same name, which is why the type is written
      // game::LvlManager here. Without a manager the reference and the count keep the values they
      // already had.
      LvlManager = m;
      LvlsSpawned = m->LvlsSpawned;
    }
}

// The count excludes the section about to be placed: at 29 the 30th section still comes from the
// first pool, at 30 the 31st comes from the second.
int LowLvlSpawner::pool() const { return LvlsSpawned <= last_first_pool_count ? 1 : 2; }

int LowLvlSpawner::roll() {
  const int p = pool();
  const float chance = p == 1 ? LowLvlSpawnChance : MiddleLvlSpawnChance;
  // Unset candidates are passed over; the last one is taken without a draw.
  return roll_chain(engine().random(), pool_size, chance, [&](int i) { return candidate(p, i) != nullptr; });
}

void LowLvlSpawner::on_trigger_enter(eng::Collider2D& other) {
  // Only the hero carries health. A spawner already on its way out (both of the hero's colliders
  // touching in one step) places nothing more.
  if (!other.object().get_component<Damage>() || object().removal_pending()) return;
  // roll() works out the pool again by itself; both agree because LvlsSpawned does not change
  // until the section has been placed.
  const int p = pool();
  // Candidate 20 must be set; a pool without one places nothing rather than failing the run.
  const eng::Template* next = candidate(p, roll());
  const bool laid = next && scene().try_instantiate(*next, object().position(), 0);
  // Counted even when nothing was placed, so the count can run ahead of the manager's course list,
  // which gets an entry only for a section really laid.
  LvlsSpawned += 1;
  if (game::LvlManager* m = LvlManager.get()) {
    if (laid) m->lay(object().position().x, next->name);
    // Must be written before SetAvalancheSpeed, which compares the manager's count for equality
    // with its steps: the spawn that takes it from 29 to 30 sets the speed to 130.
    m->LvlsSpawned = LvlsSpawned;
    m->SetAvalancheSpeed();
  }
  scene().destroy(object());
}

}  // namespace game
