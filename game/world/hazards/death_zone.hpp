#pragma once
// What the death zones share: showing and hiding scene objects that may be unset, sending course
// objects back to a marker, and ending the run on the game-over panel.
#include "engine/core/handle.hpp"

namespace eng {
class GameObject;
}

namespace game {

// Activates or deactivates `o`; an unset reference is skipped.
void set_shown(const eng::Ref<eng::GameObject>& o, bool shown);

// Moves `o` (and its body) to the marker's position; nothing happens without a marker.
void move_to_marker(eng::GameObject& o, const eng::Ref<eng::GameObject>& marker);

// The hero fell out of the world: hide it, show the game-over panel, then hide the crystal
// counter, the distance read-out and the pause button, in that order.
void end_run_in_zone(const eng::Ref<eng::GameObject>& hero, const eng::Ref<eng::GameObject>& game_over,
                     const eng::Ref<eng::GameObject>& coins, const eng::Ref<eng::GameObject>& distance,
                     const eng::Ref<eng::GameObject>& pause);

}  // namespace game
