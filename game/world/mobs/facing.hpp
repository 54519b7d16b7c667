#pragma once
// Turning a flat sprite toward something: the course's art stays upright and mirrors to face
// left or right, which is how a side view shows "looking at" what it follows.
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
}

namespace game {

// Mirrors `o`'s sprite (if it has one) so that it faces `target`; level with it, it stays as it is.
void face(eng::GameObject& o, eng::Vec2 target);

}  // namespace game
