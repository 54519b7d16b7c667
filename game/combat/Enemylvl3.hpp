#pragma once
// The shielded chaser whose shield is only for show: the hero's weapons hit it shield or no shield.
#include "game/combat/ShieldedChaser.hpp"

namespace game {

class Enemylvl3 final : public ShieldedChaser {
  ENG_COMPONENT(Enemylvl3)
};

}  // namespace game
