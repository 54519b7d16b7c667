/*
 * Describes Enemylvl3 by the same describe_chaser call, again adding no members to ShieldedChaser.
 */
#include "game/combat/Enemylvl3.hpp"

#include "game/combat/enemy_fields.hpp"

namespace game {

ENG_DESCRIBE(Enemylvl3) { describe_chaser(c); }

}  // namespace game
