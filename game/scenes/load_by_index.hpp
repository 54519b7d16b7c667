#pragma once
// Loading by build index from anywhere in a scene (a course's end, the tutorial skip, a gate):
// through the SceneLoaderOLD on the object tagged "Canvas", so that its loading screen shows the
// progress, or, in a scene without one, in the background with no display. The time scale goes
// back to 1 either way. An index with no scene is reported and the game stays.
namespace eng {
class Component;
}

namespace game {

void load_by_index(eng::Component& from, int sceneIndex);

}  // namespace game
