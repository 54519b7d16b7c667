#pragma once
// What a breaking spike shows: the break effect where it stood and a short shake of the camera.
namespace eng {
class Component;
struct Template;
}  // namespace eng

namespace game {

// Spawns `effect` (if set) at the spike's position with no rotation and pulls the "SpikesShake2"
// trigger on the animator of the object tagged "MainCamera"; a camera without one is left alone.
void show_spike_break(eng::Component& spike, const eng::Template* effect);

}  // namespace game
