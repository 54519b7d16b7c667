/*
 * Destroys the object behind any collider that enters the trigger, without checking what it is.
 */
#include "game/world/course/DestroyerScript.hpp"

#include "engine/core/describe.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

ENG_DESCRIBE(DestroyerScript) {}

void DestroyerScript::on_trigger_enter(eng::Collider2D& other) { scene().destroy(other.object()); }

}  // namespace game
