#pragma once
// The shielded chaser whose shield is real: while it is up, the hero's weapons do nothing to it.
#include "game/combat/ShieldedChaser.hpp"

namespace game {

class Enemylvl2 final : public ShieldedChaser {
  ENG_COMPONENT(Enemylvl2)
};

}  // namespace game
