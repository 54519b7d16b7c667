#pragma once
// A plain change of scene by name from a shop button. The time scale goes back to 1 first: the
// game-over panel's shop button is pressed while the run is frozen, and a shop whose pop-ups wait
// in scaled time would never open them. A name the content has no scene for is reported on
// standard error and the game stays where it is.
#include <string_view>

namespace eng {
class Component;
}

namespace game {

bool go_to_scene(eng::Component& from, std::string_view name);

}  // namespace game
