/*
 * Describes Enemy1's fields through describe_chaser; its behaviour comes from Chaser.
 */
#include "game/combat/Enemy1.hpp"

#include "game/combat/enemy_fields.hpp"

namespace game {

ENG_DESCRIBE(Enemy1) { describe_chaser(c); }

}  // namespace game
