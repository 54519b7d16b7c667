#include "game/world/chase/LvlManager.hpp"

#include "engine/core/describe.hpp"
#include "game/world/chase/Avalanche.hpp"

namespace game {

namespace {
// Sections spawned → the avalanche's new speed. Only these exact counts change it.
struct SpeedStep {
  int sections;
  float speed;
};
constexpr SpeedStep speed_steps[] = {{30, 130}, {60, 135}, {100, 140}};
}  // namespace

ENG_DESCRIBE(LvlManager) {
  c.field("LvlsSpawned", &LvlManager::LvlsSpawned)
      .field("Avalanche", &LvlManager::Avalanche)
      .op("SetAvalancheSpeed", &LvlManager::SetAvalancheSpeed);
}

void LvlManager::SetAvalancheSpeed() {
  game::Avalanche* avalanche = Avalanche.get();
  if (!avalanche) return;
  for (const SpeedStep& s : speed_steps)
    if (LvlsSpawned == s.sections) avalanche->speed = s.speed;
}

}  // namespace game
