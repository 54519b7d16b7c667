/*
 * Describes Enemylvl2 through describe_chaser; the class adds no members to ShieldedChaser.
 */
#include "game/combat/Enemylvl2.hpp"

#include "game/combat/enemy_fields.hpp"

namespace game {

ENG_DESCRIBE(Enemylvl2) { describe_chaser(c); }

}  // namespace game
