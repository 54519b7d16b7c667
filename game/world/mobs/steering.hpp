#pragma once
// How the course's drifting things close in on what they follow: straight at it, in the plane,
// never past it (a mob that reaches its target sits on it instead of jittering across it).
#include "engine/core/math.hpp"

namespace eng {
class GameObject;
}

namespace game {

// Moves `o` toward `target` by at most `max_step` units.
void step_toward(eng::GameObject& o, eng::Vec2 target, float max_step);

}  // namespace game
