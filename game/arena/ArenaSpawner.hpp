#pragma once
// The arena's wave schedule. A counter climbs by 2 every physics step; at each value of the
// schedule one copy of each listed enemy appears at the spawner's own position. While an object
// named "Alive (5)" is active (the arena's crowd marker) the counter stands still. At 42000 the
// counter goes back to 0 and the schedule starts again: 50 enemies a cycle, about seven minutes
// at a physics step of 0.02 s.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
struct Template;
}

namespace game {

class ArenaSpawner : public eng::Component {
  ENG_COMPONENT(ArenaSpawner)
 public:
  int Timer = 0;        // the schedule counter
  float RealTimer = 0;  // seconds during which the counter advanced

  const eng::Template* Grass1 = nullptr;
  const eng::Template* Grass2 = nullptr;
  const eng::Template* Grass3 = nullptr;
  const eng::Template* Grass4Mud = nullptr;
  const eng::Template* RedGrass = nullptr;
  const eng::Template* IronGrass = nullptr;
  const eng::Template* MutantGrass = nullptr;
  const eng::Template* BloodyGrass = nullptr;
  const eng::Template* SmallMasterGrass = nullptr;
  const eng::Template* MasterGrass = nullptr;
  const eng::Template* AncientGrass = nullptr;
  const eng::Template* Spider1 = nullptr;
  const eng::Template* Spider2 = nullptr;
  const eng::Template* Spider3 = nullptr;
  const eng::Template* GreenSpider = nullptr;
  const eng::Template* SmallMudSpider = nullptr;
  const eng::Template* MudSpider = nullptr;
  const eng::Template* MutantSpider = nullptr;
  const eng::Template* BloodySpider = nullptr;
  const eng::Template* MutantMudSpider = nullptr;
  const eng::Template* Bug1 = nullptr;
  const eng::Template* Bug2 = nullptr;
  const eng::Template* Bug3 = nullptr;
  const eng::Template* Bug4Mud = nullptr;
  const eng::Template* MutantBug = nullptr;
  const eng::Template* MutantMudBug = nullptr;
  const eng::Template* Icer20lvl = nullptr;
  const eng::Template* Icer80lvl = nullptr;
  const eng::Template* Flamer90lvl = nullptr;

  eng::Ref<eng::GameObject> Alive;  // "Alive (5)" as found in the latest physics step, or none
  eng::Ref<eng::GameObject> SpawnPoint1;
  eng::Ref<eng::GameObject> SpawnPoint2;

  // One row of the schedule: at `counter`, `count` copies of the template in `member`.
  struct Row {
    int counter;
    const eng::Template* ArenaSpawner::*member;
    int count;
    const char* name;  // the field, for messages
  };
  static std::span<const Row> schedule();
  static constexpr int CycleEnd = 42000;

  // Every copy this spawner made, in order (a removed one reads as empty).
  const std::vector<eng::Ref<eng::GameObject>>& spawned() const { return spawned_; }
  // Told of every copy as it appears (the arena's tally counts them).
  std::function<void(eng::GameObject&)> on_spawned;

  void start() override;
  void fixed_update() override;

 private:
  void spawn_row(const Row& row);
  std::vector<eng::Ref<eng::GameObject>> spawned_;
};

}  // namespace game
