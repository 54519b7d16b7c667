#pragma once
// Counts the course sections spawned in this run and tightens the chase at fixed counts: the
// avalanche speeds up to 130 at the 30th section, 135 at the 60th and 140 at the 100th.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Avalanche;

class LvlManager : public eng::Component {
  ENG_COMPONENT(LvlManager)
 public:
  int LvlsSpawned = 0;  // written by every section spawner
  eng::Ref<game::Avalanche> Avalanche;

  // Called by a section spawner right after it has counted its spawn.
  void SetAvalancheSpeed();
};

}  // namespace game
