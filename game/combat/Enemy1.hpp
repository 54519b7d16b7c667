#pragma once
// The plain chaser: runs at the hero within range and hurts it on contact; no shield.
#include "game/combat/Chaser.hpp"

namespace game {

class Enemy1 final : public Chaser {
  ENG_COMPONENT(Enemy1)
};

}  // namespace game
