#pragma once
// Counts the course sections spawned in this run and tightens the chase at fixed counts: the
// avalanche speeds up to 130 at the 30th section, 135 at the 60th and 140 at the 100th.
#include <string>
#include <vector>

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

  // A section laid this run: where it was placed and its template. The run's course, in order,
  // is what its replay keeps and what the ghost of the best run compares with its own.
  struct Laid {
    float x = 0;
    std::string name;
  };
  void lay(float x, std::string name) { course_.push_back({x, std::move(name)}); }
  const std::vector<Laid>& course() const { return course_; }

 private:
  std::vector<Laid> course_;
};

}  // namespace game
