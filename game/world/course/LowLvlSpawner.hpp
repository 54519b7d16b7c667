#pragma once
// The section spawner near the far end of every course section. When the hero reaches it, it
// places the next section at its own position, chosen from the first pool for the first thirty
// sections and from the second afterwards, counts it in the level manager (which may speed up the
// avalanche) and removes itself.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
struct Template;
}

namespace game {

class LvlManager;

class LowLvlSpawner : public eng::Component {
  ENG_COMPONENT(LowLvlSpawner)
 public:
  static constexpr int pool_size = 20;
  // Sections counted before this spawn at or below which the first pool is used.
  static constexpr int last_first_pool_count = 29;

  int LvlsSpawned = 0;  // copied from the level manager at creation
  eng::Ref<game::LvlManager> LvlManager;
  float LowLvlSpawnChance = 5;     // percent, per candidate of the first pool
  float MiddleLvlSpawnChance = 5;  // percent, per candidate of the second pool
  const eng::Template* Lvl_1_1 = nullptr;
  const eng::Template* Lvl_1_2 = nullptr;
  const eng::Template* Lvl_1_3 = nullptr;
  const eng::Template* Lvl_1_4 = nullptr;
  const eng::Template* Lvl_1_5 = nullptr;
  const eng::Template* Lvl_1_6 = nullptr;
  const eng::Template* Lvl_1_7 = nullptr;
  const eng::Template* Lvl_1_8 = nullptr;
  const eng::Template* Lvl_1_9 = nullptr;
  const eng::Template* Lvl_1_10 = nullptr;
  const eng::Template* Lvl_1_11 = nullptr;
  const eng::Template* Lvl_1_12 = nullptr;
  const eng::Template* Lvl_1_13 = nullptr;
  const eng::Template* Lvl_1_14 = nullptr;
  const eng::Template* Lvl_1_15 = nullptr;
  const eng::Template* Lvl_1_16 = nullptr;
  const eng::Template* Lvl_1_17 = nullptr;
  const eng::Template* Lvl_1_18 = nullptr;
  const eng::Template* Lvl_1_19 = nullptr;
  const eng::Template* Lvl_1_20 = nullptr;
  const eng::Template* Lvl_2_1 = nullptr;
  const eng::Template* Lvl_2_2 = nullptr;
  const eng::Template* Lvl_2_3 = nullptr;
  const eng::Template* Lvl_2_4 = nullptr;
  const eng::Template* Lvl_2_5 = nullptr;
  const eng::Template* Lvl_2_6 = nullptr;
  const eng::Template* Lvl_2_7 = nullptr;
  const eng::Template* Lvl_2_8 = nullptr;
  const eng::Template* Lvl_2_9 = nullptr;
  const eng::Template* Lvl_2_10 = nullptr;
  const eng::Template* Lvl_2_11 = nullptr;
  const eng::Template* Lvl_2_12 = nullptr;
  const eng::Template* Lvl_2_13 = nullptr;
  const eng::Template* Lvl_2_14 = nullptr;
  const eng::Template* Lvl_2_15 = nullptr;
  const eng::Template* Lvl_2_16 = nullptr;
  const eng::Template* Lvl_2_17 = nullptr;
  const eng::Template* Lvl_2_18 = nullptr;
  const eng::Template* Lvl_2_19 = nullptr;
  const eng::Template* Lvl_2_20 = nullptr;

  void start() override;  // after every object of the scene has woken, so the manager is there
  void on_trigger_enter(eng::Collider2D& other) override;

  // Candidate k (0-based) of pool 1 or 2.
  const eng::Template* candidate(int pool, int k) const;
  // The pool the next spawn draws from (1 or 2), by the count so far.
  int pool() const;
  // The candidate (0-based) of that pool the next spawn places, drawn from the engine's random source.
  int roll();
};

}  // namespace game
